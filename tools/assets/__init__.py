"""The asset builder: turns the sources in assets/ into the flat folder that the game loads from."""
