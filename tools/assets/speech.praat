# Turns in.wav into out.wav with another voice, tune and pace. Run by speech.py.
form Act a line
  sentence folder
  real lowest
  real highest
  real pitch
  real timbre
  real melody
  real quaver
  real pace
  real swell
  real rise
endform
random_initializeWithSeedUnsafelyButPredictably (1)

# Playing faster makes the throat smaller. What that does to pitch and length is undone below.
sound = Read from file: folder$ + "/in.wav"
rate = Get sampling frequency
Override sampling frequency: rate * timbre
length = Get total duration
manipulation = To Manipulation: 0.01, lowest * timbre, highest * timbre

tune = Extract pitch tier
points = Get number of points
first = Get time from index: 1
last = Get time from index: points
mean = Get mean (points): 0, 0
Formula: "min (6, max (-5, melody * 12 * log2 (self / mean)))"
Formula: "self + swell * (sin (pi * ((x - first) / (last - first)) ^ 0.7) - 0.6)"
Formula: "self + rise * max (0, 1 - (last - x) / 0.35) + quaver * sin (2 * pi * 6 * x)"
Formula: "mean / timbre * 2 ^ ((self + pitch) / 12)"
plusObject: manipulation
Replace pitch tier

Create DurationTier: "pace", 0, length
Add point: 0, timbre / pace
plusObject: manipulation
Replace duration tier

selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.9
Save as WAV file: folder$ + "/out.wav"
