#pragma once
// "Altera dados Orçamento": an open quotation's customer, seller, price
// table, reference, place of dispatch and observation, filled from the
// quotation chosen and written by the database.
class TComponent;

// The dialog on the quotation of that key (0: none chosen).
void AbreAlteraDadosOrcamento(TComponent* Dono, int Orcamento);
