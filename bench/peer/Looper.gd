# One looping timed sequence: waits, counts a step, waits again.
extends Node

var wait = 0.02
var counted = 0


func _ready():
	loop()


func loop():
	while true:
		yield(get_tree().create_timer(wait, false), "timeout")
		counted += 1
