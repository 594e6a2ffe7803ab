// "Seleção de Cheque para Sangria": the cheques in the desk that leave with
// the withdrawal.
#include "forms/balcao/SelecaoSangria.h"

extern const DefinicaoTela SelecaoChequesSangria;

// Names here are tied to the shared selection code. TSelecaoSangria turns .DataSet into the grid's
// name, "cdsSangriaCheque" giving "GrdSangriaCheque", and EventosSelecaoSangria binds clicks to
// the three button names listed in .Botoes. Renaming a button here alone leaves it without its
// handler.
extern const DefinicaoTela SelecaoChequesSangria{
    .Classe = "TSelecaoChequesSangria",
    .Caption = "Seleção de Cheque para Sangria",
    .Rotina = "AbreSelecaoChequesSangria",
    .Argumentos = "",
    .DataSet = "cdsSangriaCheque",
    .Tipo = TTipoTela::Dialogo,
    .Colunas = {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                {.Campo = "CODIGOBANCO", .Titulo = "Banco", .Largura = 6},
                {.Campo = "AGENCIA", .Titulo = "Agência", .Largura = 8},
                {.Campo = "CONTA", .Titulo = "Conta", .Largura = 12},
                {.Campo = "CHEQUE", .Titulo = "Cheque", .Largura = 10},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "VALOR", .Titulo = "Valor", .Largura = 12},
                {.Campo = "EMITENTE", .Titulo = "Emitente", .Largura = 30}},
    .Botoes = {{"BtnMarca", "[ Espaço ] Marca/Desmarca"},
               {"BtnMarcaTodos", "[ + ] Marca Todos"},
               {"BtnDesmarcaTodos", "[ - ] Desmarca Todos"}},
    .Eventos = EventosSelecaoSangria("TSelecaoChequesSangria"),
};

void AbreSelecaoChequesSangria(TComponent* Dono, TKvClientDataSet& Cheques) {
  // The definition goes by value, so the factory that AbreSelecaoSangria puts in it never reaches
  // this constant. VALOR is the column added up for the marked cheques.
  AbreSelecaoSangria(SelecaoChequesSangria, Dono, Cheques, "VALOR");
}
