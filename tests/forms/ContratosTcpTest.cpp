// The contracts through a real server on 127.0.0.1 over the demonstration
// data: a contract with two items typed on the register (one not
// readjusted), readjusted by a fixed 5 % on its own history only, then the
// month's pre-invoices billed once for it and for the demonstration's
// contract, a second run making nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadContratos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The first day of the month Meses months before today's.
TDateTime PrimeiroDiaContratoTcp(int Meses) {
  const TDataDecomposta Hoje = DecodeDate(Date());
  int Ano = Hoje.Ano, Mes = Hoje.Mes - Meses;
  while (Mes < 1) Mes += 12, --Ano;
  return EncodeDate(Ano, Mes, 1);
}

std::string TextoDataTcp(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

class ContratosTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    Tela = std::make_unique<TCadContratos>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Nome) { TDriverSemJanela::Clica(ControleDoForm(*Tela, Nome)); }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  void Item(const char* Produto, const char* Valor, const std::string& Inicio, bool Reajusta) {
    Aba("TabItens");
    Clica("BtnInclueItens");
    Digita("DbLCBProduto", Produto, "DBENQuantidade");
    Digita("DBENQuantidade", "1", "DBENValorOriginal");
    Digita("DBENValorOriginal", Valor, "DBEDDataInicialItem");
    Digita("DBEDDataInicialItem", Inicio, "DBENQuantidade");
    if (!Reajusta) Clica("DBCKReajusta");
    Clica("BtnGravaItens");
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  // A run of the contracts' module, its parameters by name.
  void Roda(const char* Provedor, const std::vector<std::pair<const char*, TValor>>& Valores) {
    TKvClientDataSet Execucao;
    Execucao.RemoteServer = &Tela->Modulo();
    Execucao.ProviderName = Provedor;
    Execucao.FetchParams();
    for (const auto& [Nome, Valor] : Valores) Execucao.Params.ParamByName(Nome).Value = Valor;
    Execucao.Execute();
  }
  void PreNotasDoMes() {
    Roda("dspGeraPreNotas", {{"IFK_EMPRESAS", TValor::Inteiro32(1)},
                             {"IFK_ENTIDADEGERAR", TValor::Inteiro32(0)},
                             {"IFK_CONTRATOGERAR", TValor::Inteiro32(0)},
                             {"DEMISSAO", TValor::Data(Date())},
                             {"DLIMITEVCTO", TValor::Data(PrimeiroDiaContratoTcp(-1) - 1)}});
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadContratos> Tela;
};

// Contract 2 of customer 1 from the first day of the month 13 months ago,
// last billed on the 10th of last month: the support at 1.000,00 readjusted
// by 5 % today is 1.050,00, the extra at 10,10 is not readjusted; this
// month's billing is 1.050,00 + 10,10 = 1.060,10, the demonstration's
// contract 350,00 + 2 x 45,00 = 440,00.
TEST_F(ContratosTcp, ContratoReajustadoEFaturadoUmaVez) {
  const std::string Inicio = TextoDataTcp(PrimeiroDiaContratoTcp(13));
  Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("FORMACOBRANCA").AsString(), "P");
  EXPECT_EQ(Tela->DataSet().FieldByName("MESREFERENCIACOBRANCA").AsString(), "C");
  EXPECT_EQ(Tela->DataSet().FieldByName("DIAVENCIMENTO").AsInteger(), 10);
  Digita("DBLCBCliente", "1", "DBEDDescricao");
  Digita("DBEDDescricao", "SUPORTE ANUAL", "DBEDInicio");
  Digita("DBEDInicio", Inicio, "DBEDTermino");
  Digita("DBEDUltimaCobranca", TextoDataTcp(PrimeiroDiaContratoTcp(1) + 9), "DBEDTermino");
  Item("03.001.0001", "1000", Inicio, true);
  Item("03.001.0002", "10,10", Inicio, false);
  Clica("BtnGrava");
  if (Tela->DataSet().State() == TDataSetState::dsInsert) Clica("BtnCancela");
  const std::string Contrato = Sessao.Valor("select PK from CONTRATOS where FK_EMPRESAS = 1 and CODIGO = 2");
  ASSERT_FALSE(Contrato.empty()) << ::testing::PrintToString(Roteiro.Textos());
  const std::string Historico = "select G.CODIGOPRODUTO, H.FK_TIPOHISTITEMCONTRATO, H.VALOR, H.DATA = current_date,"
                                " U.NOME from HISTORICOITEMCONTRATO H join ITENSCONTRATO I on I.PK = H.FK_ITENSCONTRATO"
                                " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO join USUARIOS U on U.PK = H.FK_USUARIOS"
                                " where I.FK_CONTRATOS = " + Contrato + " order by G.CODIGOPRODUTO, H.DATA, H.PK";
  const TLinhas Reajustado = {{"03.001.0001", "1", "1000.00", "False", "ADMINISTRADOR"},
                              {"03.001.0001", "3", "1050.00", "True", "ADMINISTRADOR"},
                              {"03.001.0002", "1", "10.10", "False", "ADMINISTRADOR"}};
  // The run names another user: the row is the session's user's.
  const std::vector<std::pair<const char*, TValor>> Reajuste = {{"IFK_EMPRESAS", TValor::Inteiro32(1)},
                                                                {"IFK_USUARIOS", TValor::Inteiro32(999)},
                                                                {"IFK_MOEDAREAJUSTE", TValor::Inteiro32(0)},
                                                                {"DREAJUSTE", TValor::Data(Date())},
                                                                {"NPERCREAJUSTE", TValor::Texto("5")}};
  Roda("dspReajustaContratosPercFixo", Reajuste);
  EXPECT_EQ(Sessao.Linhas(Historico), Reajustado);
  Roda("dspReajustaContratosPercFixo", Reajuste);
  EXPECT_EQ(Sessao.Linhas(Historico), Reajustado);
  // The register shows the new value after reading the contract again.
  Tela->Barra().LocalizaPk(std::stoi(Contrato));
  Tela->Itens().First();
  EXPECT_EQ(Tela->Itens().FieldByName("VALORATUAL").AsString(), "1050");
  EXPECT_EQ(Tela->Itens().FieldByName("CalcValorTotalItem").DisplayText(), "1.050,00");
  const std::string PreNotas = "select C.CODIGO, count(I.PK), sum(I.VALORTOTAL) from PRENOTA P"
                               " join ITENSPRENOTA I on I.FK_PRENOTA = P.PK"
                               " join ITENSCONTRATO IC on IC.PK = I.FK_ITENSCONTRATO"
                               " join CONTRATOS C on C.PK = IC.FK_CONTRATOS group by C.CODIGO order by C.CODIGO";
  PreNotasDoMes();
  EXPECT_EQ(Sessao.Linhas(PreNotas), (TLinhas{{"1", "2", "440.00"}, {"2", "2", "1060.10"}}));
  PreNotasDoMes();
  EXPECT_EQ(Sessao.Linhas(PreNotas), (TLinhas{{"1", "2", "440.00"}, {"2", "2", "1060.10"}}));
}

}  // namespace
