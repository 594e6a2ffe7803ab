// The credit or the debit vouchers in the desk that leave with the
// withdrawal, the kind in the caption.
#include "forms/balcao/SelecaoSangria.h"

// A const at namespace scope is private to its file unless extern, so this is what lets other
// files name the definition.
extern const DefinicaoTela SelecaoCartaoSangria;

extern const DefinicaoTela SelecaoCartaoSangria{
    .Classe = "TSelecaoCartaoSangria",
    .Caption = "Seleção de Controle de Cartão para Sangria",
    .Rotina = "AbreSelecaoCartaoSangria",
    .Argumentos = "",
    .DataSet = "cdsSangriaCartao",
    .Tipo = TTipoTela::Dialogo,
    .Colunas = {{.Campo = "CalcMarcado", .Titulo = "Marcado", .Largura = 7},
                {.Campo = "NOMEADMCARTAO", .Titulo = "Administradora", .Largura = 30},
                {.Campo = "APROVACAO", .Titulo = "Aprovação", .Largura = 15},
                {.Campo = "VALORVENDA", .Titulo = "Valor", .Largura = 12}},
    .Botoes = {{"BtnMarca", "[ Espaço ] Marca/Desmarca"},
               {"BtnMarcaTodos", "[ + ] Marca Todos"},
               {"BtnDesmarcaTodos", "[ - ] Desmarca Todos"}},
    .Eventos = EventosSelecaoSangria("TSelecaoCartaoSangria"),
};

void AbreSelecaoCartaoSangria(TComponent* Dono, TKvClientDataSet& Cartoes, const std::string& Tipo) {
  // The shared definition is const and stays as it is; the caption is changed in a copy that
  // serves this opening alone.
  DefinicaoTela Definicao = SelecaoCartaoSangria;
  // Tipo touches only the caption: "D" gives "Cartão de Débito", and any other text, the empty one
  // included, gives "Cartão de Crédito". The rows shown are whatever Cartoes already holds.
  Definicao.Caption =
      std::string("Seleção de Controle de Cartão de ") + (Tipo == "D" ? "Débito" : "Crédito") + " para Sangria";
  AbreSelecaoSangria(std::move(Definicao), Dono, Cartoes, "VALORVENDA");
}
