Attribute VB_Name = "Orders"
Option Explicit

' Asks before the order goes out.
Public Sub SendOrder(ByVal total As Currency)
    Dim answer As Integer
    MsgBox "Sending the order."
    MsgBox "Total: see below", vbInformation, "Orders" ' tells the user
    answer = MsgBox("Send it now?", vbYesNo + vbQuestion + vbDefaultButton2, "Orders")
    If MsgBox("Print a copy?", vbYesNo) = vbYes Then
        Call MsgBox("Printing...", vbOKOnly, "Printer")
    End If
    If total > 1000 Then MsgBox "Large order!"
    MsgBox "Total is " & total
    msgbox "Lines " _
        & "continued" _
        & " here", vbcritical
680 MsgBox "Done": Exit Sub
End Sub

Private Function Confirm(what As String) As Boolean
    Select Case MsgBox("Really """ & what & """?", vbYesNoCancel)
    Case vbYes: Confirm = True
    End Select
    Select Case MsgBox("Really?", vbYesNoCancel, "Confirm")
    Case vbYes: Confirm = True
    End Select
    MsgBox Title:="Named", Prompt:="Arguments in any order", Buttons:=vbExclamation
    MsgBox "Help", vbOKOnly + vbMsgBoxHelpButton, "T", "app.hlp", 10
    MsgBox "x", , "Empty buttons"
    x = 1: MsgBox "After a colon"
    MsgBox "Fourth default", vbYesNoCancel + vbDefaultButton4
    Debug.Print MsgBox("In a print")
    MsgBox "Tab" & vbTab & "and ""quotes""" & vbCrLf & "Grüße", 4 + 32 + 256, "Mixed"
    MsgBox("Parenthesised")
    MsgBox "Bye", vbOKOnly Or vbSystemModal, ""
End Function
