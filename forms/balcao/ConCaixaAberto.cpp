// The open batch's movements as the caller read them, read only, and
// "Saldo &Caixa": the money by payment kind and in all of the movements
// shown, the grid back on the row it was on.
#include "forms/balcao/ConCaixaAberto.h"

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/TelaDadosChamador.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "platform/data/DataSource.h"

extern const DefinicaoTela ConCaixaAberto;

namespace {

void SaldoCaixaAberto(TTelaGenerica& Tela) {
  TClientDataSet& Movimentos = *Tela.FonteDados().DataSet();
  const TBookmark Linha = Movimentos.GetBookmark();
  Movimentos.DisableControls();
  ExecutaAguardandoMetodo(&Tela, "Calculando Totais", [&] { AbreResumoRecbtoCaixa(&Tela, Movimentos); });
  Movimentos.EnableControls();
  if (Movimentos.BookmarkValid(Linha)) Movimentos.GotoBookmark(Linha);
}

}  // namespace

// The read-only dialog hides the definition's buttons; the summary's stays.
extern const DefinicaoTela ConCaixaAberto{
    .Classe = "TConCaixaAberto",
    .Caption = "Movimento do Caixa",
    .Rotina = "AbreConCaixaAberto",
    .Argumentos = "",
    .DataSet = "cdsMovimentoCaixa",
    .Tipo = TTipoTela::Dialogo,
    .Colunas = {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
                {.Campo = "HORA", .Titulo = "Hora", .Largura = 8},
                {.Campo = "DESCRTIPOMOVIMENTO", .Titulo = "Tipo Movimento", .Largura = 20},
                {.Campo = "DESCRTIPOPGTORECBTO", .Titulo = "Recebimento", .Largura = 18},
                {.Campo = "VALOR", .Titulo = "Valor", .Largura = 12},
                {.Campo = "USUARIOLIBERACAO", .Titulo = "Liberador Por", .Largura = 15},
                {.Campo = "DESCRICAOHISTORICO", .Titulo = "Historico", .Largura = 30}},
    .Botoes = {{"BtnSaldoCaixa", "Saldo &Caixa"}},
    .Eventos = {{"BtnSaldoCaixa", "OnClick", SaldoCaixaAberto},
                {"TConCaixaAberto", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TControl&>(*Tela.FindComponent("BtnSaldoCaixa")).SetVisible(true); }}},
};

void AbreConCaixaAberto(TComponent* Dono, TKvClientDataSet& Movimentos) {
  AbreDialogoDados(ConCaixaAberto, Dono, Movimentos, true);
}
