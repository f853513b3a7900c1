"""One module per kind of asset. Each has `jobs(sources)`, which lists its jobs for the folder of sources."""
