// The contracts through a real server on 127.0.0.1 (TLS), on their forms:
// a contract of two items billed by receivable titles for the month once
// (a second run makes nothing), readjusted by 5 % on the item that
// readjusts, its billed and paid values in the financial situation; and a
// rental near its end listed with its days left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverExecContratosTcp = TDriverSemJanela;

// Contract 1 of customer 41, monthly on day 10 billing the month before by
// titles, readjusted every 12 months, started 400 days ago and last billed
// 35 days ago: item 11, 1 x 1.000,00, readjusts; item 12, 2 x 150,00, does
// not; each billing 1.300,00. Rental 7 of customer 41 ends in 10 days.
const std::vector<std::string> ContratoExecucoesTcp{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DIASALERTAFINALLOCACAO) values (1, 1, 15)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (41, 41, 'MARIA', 'S', 1)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO, DATAULTIMACOBRANCA,"
    " DIAVENCIMENTO, QTDEMESESCOBRANCA, QTDEMESESREAJUSTE, MESREFERENCIACOBRANCA, FORMACOBRANCA)"
    " values (1, 1, 41, 1, 'MANUTENCAO', current_date - 400, current_date - 35, 10, 1, 12, 'A', 'B')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (11, 1, 'VISITA', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (12, 1, 'PECAS', 2, 'N')",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (11, 1, current_date - 400, 1000.00)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (12, 1, current_date - 400, 150.00)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (7, 1, 41, 7, current_date - 20, current_date + 10, 1)"};

class ExecucoesContratosTcp : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(ContratoExecucoesTcp);
    RecarregaConfiguracaoLoja();
  }
  static void DisparaEspera(TCustomForm& Espera) {
    if (auto* Timer = DriverExecContratosTcp::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
  }
  // The run opened by its routine, typed, then confirmed.
  void Roda(const std::string& Rotina, std::vector<TValorRotina> Valores,
            const std::function<void(TCustomForm&)>& Digita = {}) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      if (Digita) Digita(F);
      Janelas.QuandoAbrir(DisparaEspera);
      DriverExecContratosTcp::Clica(ControleDoForm(F, "BtnConfirma"));
    });
    AbreRotinaNomeada(Rotina, nullptr, Valores);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ExecucoesContratosTcp, FaturaReajustaEMostraASituacao) {
  ASSERT_TRUE(Sessao.PorTcp());
  Roda("AbreFaturaContratos", {TValorRotina(2)});
  const std::string Titulos = Sessao.Valor("select count(*) from TITULOPAGARRECEBER where FK_CONTRATOS = 1");
  ASSERT_NE(Titulos, "0");
  EXPECT_EQ(Sessao.Valor("select list(distinct VALORTOTAL) from TITULOPAGARRECEBER"), "1300.00");
  Roda("AbreFaturaContratos", {TValorRotina(2)});
  EXPECT_EQ(Sessao.Valor("select count(*) from TITULOPAGARRECEBER where FK_CONTRATOS = 1"), Titulos);

  Roda("AbreReajustaContratosPercentualFixo", {},
       [](TCustomForm& F) { DigitaNoForm(F, "DBEDPercentual", "5", "DBEDReajuste"); });
  EXPECT_EQ(Sessao.Linhas("select FK_ITENSCONTRATO, VALOR from HISTORICOITEMCONTRATO where FK_TIPOHISTITEMCONTRATO = 3"),
            (TLinhas{{"11", "1050.00"}}));

  // The first installment paid: billed and paid in the query.
  Sessao.Executa({"update PARCPAGARRECEBER set VALOREMABERTOPARCELA = 0 where PK = (select min(P.PK)"
                  " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                  " where T.FK_CONTRATOS = 1)"});
  const int Parcelas = std::stoi(Titulos);
  std::string Liquidado, Valores;
  Janelas.QuandoAbrir([&](TCustomForm& Sel) {
    Janelas.QuandoAbrir(DisparaEspera);
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      Liquidado = dynamic_cast<TCustomEdit&>(ControleDoForm(Con, "EdTotalLiquidado")).Text();
      TClientDataSet& P =
          *DriverExecContratosTcp::Procura<TKvDbGrid>(Con, "GrdContasReceberContrato")->DataSource()->DataSet();
      for (P.First(); !P.Eof(); P.Next()) Valores += P.FieldByName("VALORTOTAL").AsString() + ";";
      DriverExecContratosTcp::Pressiona(Teclas::VK_ESCAPE);
    });
    DriverExecContratosTcp::Clica(ControleDoForm(Sel, "BtnConfirma"));
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConSituacaoFinanContratos", nullptr, 0);
  EXPECT_EQ(Liquidado, "1.300,00");
  std::string Esperado;
  for (int I = 0; I < Parcelas; ++I) Esperado += "1300;";
  EXPECT_EQ(Valores, Esperado);
}

TEST_F(ExecucoesContratosTcp, LocacaoPertoDoTermino) {
  std::vector<std::string> Locacoes;
  Janelas.QuandoAbrir([&](TCustomForm& Sel) {
    Janelas.QuandoAbrir(DisparaEspera);
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      TKvClientDataSet& D = dynamic_cast<TTelaGenerica&>(Con).DataSet();
      for (D.First(); !D.Eof(); D.Next())
        Locacoes.push_back(D.FieldByName("CODLOCACAO").AsString() + ":" + D.FieldByName("CalcDias").AsString());
      DriverExecContratosTcp::Pressiona(Teclas::VK_ESCAPE);
    });
    DriverExecContratosTcp::Clica(ControleDoForm(Sel, "BtnConfirma"));
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConLocacao", nullptr, {TValorRotina(15)});
  EXPECT_EQ(Locacoes, (std::vector<std::string>{"7:10"}));
}

}  // namespace
