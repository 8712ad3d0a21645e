# Gives a recorded syllable a new pitch curve: five values in Hz, spread over its voiced part.
procedure retone: file$, curve$
  # Unvoiced parts are cut at random, and the pack must come out the same every time.
  random_initializeWithSeedUnsafelyButPredictably (1)
  sound = Read from file: file$

  To Pitch: 0.005, 70, 400
  frames = Get number of frames
  first = 0
  last = 0
  for frame to frames
    value = Get value in frame: frame, "Hertz"
    if value <> undefined
      last = Get time from frame number: frame
      if first = 0
        first = last
      endif
    endif
  endfor

  selectObject: sound
  if last > first
    manipulation = To Manipulation: 0.005, 70, 400
    Extract pitch tier
    Remove points between: 0, 100
    values$# = splitByWhitespace$# (curve$)
    for point to 5
      Add point: first + (last - first) * (point - 1) / 4, number (values$# [point])
    endfor
    plusObject: manipulation
    Replace pitch tier
    selectObject: manipulation
    Get resynthesis (overlap-add)
  endif
  Save as WAV file: file$
  select all
  Remove
endproc
