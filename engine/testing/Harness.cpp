// The test harness: boots scenes headless and drives them frame by frame.
