// The cash desk this station works with, kept in the station's settings
// file: one of the current company's desks, the one chosen before offered.
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

void MostraCaixaSelecionado(TTelaGenerica& Tela) {
  if (const int Caixa = LeCaixaSelecionado(); Caixa > 0) Tela.DataSet().FieldByName("FK_Caixa").SetAsInteger(Caixa);
}

void GravaCaixaEscolhido(TTelaGenerica& Tela) {
  GravaCaixaSelecionado(Tela.DataSet().FieldByName("FK_Caixa").AsInteger());
  Tela.Close();
}

}  // namespace

extern const DefinicaoTela SelecaoCaixaEmUso{
    .Classe = "TSelecaoCaixaEmUso",
    .Caption = "Selação de Caixa",
    .Rotina = "AbreSelecaoCaixaEmUso",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {[] {
      DefinicaoCampo C = CamposTela::Lookup("FK_Caixa", "Caixa", "Caixas", true);
      C.Nome = "DBLCBCaixa";
      return C;
    }()},
    .Eventos = {{"TSelecaoCaixaEmUso", "OnShow", MostraCaixaSelecionado}},
    .Execucao = {.Texto = "Gravando Caixa Selecionado", .Executa = GravaCaixaEscolhido},
};
