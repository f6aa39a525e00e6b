# Adds one to a counter and its position times the frame time to a vector, every frame.
extends Spatial

var counter = 0
var sum = Vector3()


func _process(delta):
	counter += 1
	sum += translation * delta
