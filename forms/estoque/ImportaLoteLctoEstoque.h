#pragma once
// The counted stock of a fixed-width text file posted as one batch: each
// difference against the product's balance an entry or an exit of the
// chosen inventory operations; nothing when any line is refused, the
// refusals then listed.
class TComponent;
class TKvClientDataSet;

// The dialog shown modally; true when a batch was saved.
bool AbreImportaLoteLctoEstoque(TComponent* Dono);

// The errors (the text field CalcErro of each row) in a grid from the first
// row; "&Fechar" or Esc closes it.
void AbreErroImpLoteLctoEstoque(TComponent* Dono, TKvClientDataSet& Erros);
