// The pre-invoice register on the Qt window over the demonstration data.
// The demonstration's contract 1 billed by pre-invoice first: its first pre-invoice
// opens the contract by the item's button. Then a new pre-invoice for
// customer 1 on the company's service operation 5 (ISS 2 % withheld, INSS
// 11 %, IR 1.5 %, PIS 0.65 %, COFINS 3 %, CSLL 1 %), one preventive maintenance
// of 350.00: ISS 7.00, INSS 38.50, IR 5.25 not withheld (10.00 or less), PIS
// 2.275 -> 2.28, COFINS 10.50, CSLL 3.50 (16.28 together, above 10.00), total
// 350.00 - 7.00 - 38.50 - 16.28 = 288.22. The terms 30/60/90 make three
// installments of 288.22 x 33.333333 % = 96.0733 -> 96.07, 96.07 and the rest
// 96.08, and the operation's history apportions the whole title to the
// services' revenue, area 1 and cost centre 1. No message box on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Fixture that puts the demonstration database in a known state before the test drives the real
// window. The expected keys and counts are read back by SQL through Sessao, so the test does not
// depend on the key values the demonstration happens to have.
class CadPreNotaXvfb : public TTelasXvfb {
protected:
  // A fatal assertion here ends the set-up, and gtest then skips the test body. The demonstration
  // comes before the billing that reads its contract, and the configuration is reloaded last so
  // that it sees the loaded rows.
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // The period runs from the database's current day to 45 days ahead, so the billing does not
    // depend on the day the test runs.
    Sessao.Executa({"execute procedure P_GERAPRENOTACONTRATOS(1, 0, 0, current_date, current_date + 45)"});
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(CadPreNotaXvfb, DoContratoEDigitadaComTitulo) {
  // Baseline for the save further down, which must raise this count by exactly one. Zero would
  // mean that the billing in SetUp produced nothing to open.
  const std::string Faturadas = Sessao.Valor("select count(*) from PRENOTA");
  ASSERT_NE(Faturadas, "0");
  std::vector<int> Contratos;
  // Stands in for the program's routine opener: the contract form is not shown, its first argument
  // is recorded. The lambda refers to the local Contratos, so it must be taken out before that
  // vector goes away.
  DefineAberturaRotinas([&Contratos](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreCadContratos" && !V.empty()) Contratos.push_back(std::get<int>(V[0]));
    return 0;
  });
  auto Forma = Abre("TCadPreNota");
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  // frameGeometry includes the title bar and borders, so the whole window must fit in the usable
  // screen area, not just its contents.
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Switches the message handler below: while false a message is a failure, once true a question
  // is answered with "Sim".
  bool Cancelando = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [&Cancelando](QWidget& J) {
                              // The short circuit matters: "Sim" is tried only during the final
                              // cancel, and a box that cannot be answered that way still falls
                              // through to the failure.
                              if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              // The failure is not fatal, so the box is dismissed to let the
                              // remaining steps run.
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& N = Forma->DataSet();
  TKvClientDataSet& Itens = Forma->Detalhe("ItensPreNota")->DataSet;
  // Both the header and its items must have a row, since BtnIr works on the current item.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return N.Active() && !N.IsEmpty() && Itens.Active() && !Itens.IsEmpty(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnIr"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Contratos.empty(); }));
  // The routine receives the contract's PK, not the code 1 seen by the user, hence the lookup by
  // CODIGO.
  EXPECT_EQ(std::to_string(Contratos.front()), Sessao.Valor("select PK from CONTRATOS where CODIGO = 1"));
  DefineAberturaRotinas(nullptr);

  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  // The test never types the operation: the new record must already carry it, and the taxes
  // checked below depend on it.
  EXPECT_EQ(std::to_string(N.FieldByName("FK_OPNOTAFISCAL").AsInteger()),
            Sessao.Valor("select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5"));
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return N.FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPreNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBCodProduto", "03.001.0001");
  // The typed code has to be resolved to the item's key before the other fields are filled; 0
  // means not resolved yet.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0; }));
  Preenche(*Forma, "DBECDescricaoProduto", "MANUTENCAO PREVENTIVA DO MES");
  Preenche(*Forma, "DbENValorUnitario", "350,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensPreNota"));
  // The header's service value changes as a result of saving the item, so it also signals that the
  // totals were recalculated. 350 is exact in a double, which makes the equality sound.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return N.FieldByName("VALORSERVICO").AsFloat() == 350; }));
  EXPECT_EQ(N.FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "288.22");

  MostraAba(*Forma, "TSFinanceiro");
  auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(Forma->ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"));
  ASSERT_NE(Condicao, nullptr);
  // The combo's inner edit takes the click and the keys; the click on the history field afterwards
  // leaves the combo, and the installments are awaited from that point.
  UsuarioQt::Clica(Widget(*Condicao->Edit()));
  UsuarioQt::Digita("2");
  UsuarioQt::Clica(Widget(*Forma, "DbECHistorico"));
  TKvClientDataSet& Parcelas = Forma->Detalhe("ParcelasReceber")->DataSet;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Parcelas.Active() && Parcelas.RecordCount() == 3; }));
  auto* Grade = qobject_cast<QTableView*>(Widget(*Forma, "GrdParcelasReceber"));
  ASSERT_NE(Grade, nullptr);
  // The dataset having three rows does not prove that the grid shows them, so the Qt model is
  // checked too, after testing that it is set.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Grade->model() && Grade->model()->rowCount() == 3; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadPreNotaFinanceiro.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from PRENOTA") == std::to_string(std::stoi(Faturadas) + 1); }));
  // A parenthesised subquery pasted into the statements below; the record just saved is taken to
  // be the one with the highest key.
  const std::string Nova = "(select max(PK) from PRENOTA)";
  std::string Documento = Sessao.Valor("select CODIGO from PRENOTA where PK = " + Nova);
  // Pads the code with zeros to ten characters: "7" becomes "0000000007". The code may not be
  // longer than ten, as the subtraction is unsigned.
  Documento.insert(0, 10 - Documento.size(), '0');
  EXPECT_EQ(Sessao.Linhas("select VALORSERVICO, VALORISS, VALORINSS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL,"
                          " VALOROUTROSIMP, VALORTOTAL from PRENOTA where PK = " + Nova),
            (TLinhas{{"350.00", "7.00", "38.50", "0.00", "2.28", "10.50", "3.50", "16.28", "288.22"}}));
  // Numbered by the database as it is saved: the title and its installments take the number.
  EXPECT_EQ(Sessao.Linhas("select T.DOCUMENTO, X.DOCUMENTOPARCELA from TITULOPAGARRECEBER T join PARCPAGARRECEBER X"
                          " on X.FK_TITULOPAGARRECEBER = T.PK where T.FK_PRENOTA = " + Nova +
                          " order by X.NUMERODAPARCELA"),
            (TLinhas{{Documento, Documento + "-1/3"}, {Documento, Documento + "-2/3"}, {Documento, Documento + "-3/3"}}));
  // Subtracting two dates gives days, so the terms are checked as 30, 60 and 90 whatever the issue
  // date.
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO - T.DATAEMISSAO"
                          " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " where T.FK_PRENOTA = " + Nova + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "96.07", "30"}, {"2", "96.07", "60"}, {"3", "96.08", "90"}}));
  // Areas and cost centres are summed in subqueries because joining them would multiply the rows.
  // The single expected row also proves that one financial class takes the whole 288.22.
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, C.CODIGOCLASSIFICACAO, A.VALOR, (select sum(X.VALOR) from"
                          " APROPRIACAOAREAS X where X.FK_TITULOPAGARRECEBER = T.PK), (select sum(X.VALOR) from"
                          " APROPRIACAOCENTROCUSTO X where X.FK_TITULOPAGARRECEBER = T.PK)"
                          " from TITULOPAGARRECEBER T join APROPRIACAOCLASSFINANCEIRA A on A.FK_TITULOPAGARRECEBER = T.PK"
                          " join CLASSFINANCEIRA C on C.PK = A.FK_CLASSFINANCEIRA where T.FK_PRENOTA = " + Nova),
            (TLinhas{{"288.22", "01.02.001", "288.22", "288.22", "288.22"}}));
  // The form may still be in an editing mode after the save. Cancelando is set before the click so
  // that a confirmation raised by the cancel is accepted and not reported as a failure.
  if (Forma->Barra().Modo() != 0) {
    Cancelando = true;
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

}  // namespace
