// The service invoice form on a real database with the modules in-process,
// driven by keys and clicks: the new invoice's defaults, the checks before
// an item and before the save, the RPS of one item, the items' totals and
// retentions written and saved, the list of the company's service invoices
// only, and the change of a transmitted invoice refused.
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/SelEmissaoGuiasNotaSaida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/os/AbridorFalso.h"

namespace {

using DriverServico = TDriverSemJanela;

// Company 1, whose items' quantity is typed, with its service series 40 (model 999, with its print form),
// the service operation 21 of ISS 2 % withheld and INSS 11, IR 1.5, PIS
// 0.65, COFINS 3 and CSLL 1, the company client 10 of the home country and
// the services S1 and S2.
template <TTransporte Transporte>
class NotaFiscalServicoEm : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS,"
        " PERCENTUALCOFINS, PERCENTUALCSLL, FK_SITUACAOTRIBUTARIAISS) values (21, 21, 'SERVICOS', 'S', 2, 1, 1, 2, 'S',"
        " 11, 1.5, 0.65, 3, 1, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'N')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (51, 1, 1, 'S1', 'MONTAGEM', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (51, 51, 'S1', 'MONTAGEM', 'MONTAGEM', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (52, 1, 1, 'S2', 'MANUTENCAO', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (52, 52, 'S2', 'MANUTENCAO', 'MANUTENCAO', 'S')",
        "update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = 40, FK_OPNOTAFISCALSERVICO = 21,"
        " FK_TIPOCALCULOICMSDEFAULT = 1, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaFiltroEmpresa("FiltroNFServico", "iUltimosDias", 0);
    GravaFiltroEmpresa("FiltroNFServico", "iPkSerieNF", 0);
  }
  void NaTela(int Nota, const std::function<void(TCadNotaFiscalServico&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalServico&>(F));
      if (auto* T = dynamic_cast<TCadNotaFiscalServico*>(&F); T && T->Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Clica(F, "BtnCancela");
      }
      F.Close();
    });
    AbreCadNotaFiscalServico(nullptr, Nota);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverServico::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverServico::Clica(*C);
  }
  static void DigitaEm(TComponent& Raiz, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverServico::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverServico::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverServico::Digita(Texto);
    DriverServico::Pressiona(Teclas::VK_TAB);
  }
  // An item typed and saved: the service, quantity, unit price and whether INSS taxes it.
  void Item(TCadNotaFiscalServico& Tela, const std::string& Servico, const std::string& Preco, bool Inss) {
    TKvToolBarDetalhe& Barra = *Tela.Detalhe("ItensNota")->Barra;
    if (!Barra.EditandoItem()) Clica(Tela, "BtnInclueItensNota");
    ASSERT_TRUE(Barra.EditandoItem()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    DigitaEm(Tela, "DbLCBCodProduto", Servico);
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", Preco);
    if (Inss) Clica(Tela, "DbCBTributadoInss");
    Clica(Tela, "BtnGravaItensNota");
  }
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", Transporte};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};
using NotaFiscalServico = NotaFiscalServicoEm<TTransporte::Padrao>;
using NotaFiscalServicoPeloServidor = NotaFiscalServicoEm<TTransporte::Tcp>;

TEST_F(NotaFiscalServico, NovaNotaComOsPadroes) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("FK_SERIENOTA").AsInteger(), 40);
    EXPECT_EQ(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 21);
    EXPECT_EQ(N.FieldByName("PERCENTUALISS").AsBCD(), TDecimal(2, 0));
    EXPECT_EQ(N.FieldByName("FK_TIPOCALCULOICMS").AsInteger(), 1);
    for (const auto& [Campo, Valor] : {std::pair{"NOTASERVICO", "S"}, {"STATUSNOTA", "N"}, {"ENTRADASAIDA", "S"},
                                       {"INIBELCTOESTOQUE", "S"}, {"SERVICONOMUNICIPIO", "S"}})
      EXPECT_EQ(N.FieldByName(Campo).AsString(), Valor) << Campo;
    EXPECT_EQ(N.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger(), 1);
    EXPECT_EQ(N.FieldByName("DATAEMISSAO").AsDateTime(), DataFaturamentoAtual());
    EXPECT_EQ(N.FieldByName("DATAEMISSAORPS").AsDateTime(), DataFaturamentoAtual());
    // Another municipality's RPS starts without a time.
    EXPECT_TRUE(N.FieldByName("HORAEMISSAORPS").IsNull());
  });
}

TEST_F(NotaFiscalServico, ItemSoComOperacaoECliente) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").Clear();
    Clica(Tela, "BtnInclueItensNota");
    EXPECT_EQ(UltimaMensagem(), "Tipo de Nota não definido.");
    EXPECT_FALSE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
    DigitaEm(Tela, "DbLCBOpNotaFiscal", "21");
    Clica(Tela, "BtnInclueItensNota");
    EXPECT_EQ(UltimaMensagem(), "Cliente não definido.");
    EXPECT_FALSE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    EXPECT_TRUE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
  });
}

// An RPS of a company of municipality 3505708 takes one item: none is
// started after the first is saved, and a second is refused.
TEST_F(NotaFiscalServico, RpsDeUmItemNoMunicipio3505708) {
  Sessao.Executa({"update EMPRESAS set CODIGOMUNICIPIO = 3505708 where PK = 1"});
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_FALSE(Tela.DataSet().FieldByName("HORAEMISSAORPS").IsNull());
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "100,00", false);
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida().RecordCount(), 1);
    EXPECT_FALSE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
    Clica(Tela, "BtnInclueItensNota");
    EXPECT_EQ(UltimaMensagem(), "Apenas um item permitido.");
    EXPECT_FALSE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
  });
}

// Two services of 600.00 (INSS-taxed) and 400.00 to a company client:
// ISS 2 % 20.00 withheld; INSS 11 % of 600.00 66.00; IR 1.5 % of 1,000.00
// 15.00; PIS 6.50, COFINS 30.00, CSLL 10.00 (46.50, each invoice on its
// own); total 1,000.00 - 66.00 - 15.00 - 46.50 - 20.00 = 852.50.
TEST_F(NotaFiscalServico, ItensTotalizadosEGravados) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    // The server numbers the series: its number is not typed.
    EXPECT_FALSE(Tela.ControleDoCampo("CODIGONOTA")->Enabled());
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "600,00", true);
    Item(Tela, "S2", "400,00", false);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    ASSERT_EQ(I.RecordCount(), 2);
    // The grid shows each service's code before the save.
    std::vector<std::string> Codigos;
    for (I.First(); !I.Eof(); I.Next()) Codigos.push_back(I.FieldByName("CODIGOPRODUTO").AsString());
    EXPECT_EQ(Codigos, (std::vector<std::string>{"S1", "S2"}));
    TKvClientDataSet& N = Tela.DataSet();
    const struct {
      const char* Campo;
      const char* Valor;
    } Esperados[] = {{"VALORSERVICO", "1000.00"}, {"VALORISS", "20.00"},    {"BASEINSS", "600.00"},
                     {"VALORINSS", "66.00"},      {"BASEIR", "1000.00"},    {"VALORIRRETIDO", "15.00"},
                     {"VALORPISRETIDO", "6.50"},  {"VALORCOFINSRETIDO", "30.00"}, {"VALORCSLL", "10.00"},
                     {"VALOROUTROSIMPSERV", "46.50"}, {"TOTALNOTASAIDA", "852.50"}};
    for (const auto& E : Esperados) EXPECT_EQ(N.FieldByName(E.Campo).AsBCD(), TDecimal::DeTexto(E.Valor)) << E.Campo;
    Clica(Tela, "BtnGrava");
    // Saved, the batch inclusion starts the next invoice.
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_TRUE(Tela.cdsItensNotaFiscalSaida().IsEmpty());
  });
  EXPECT_EQ(Sessao.Linhas("select NOTASERVICO, VALORSERVICO, VALORISS, VALORINSS, VALORIRRETIDO, VALOROUTROSIMPSERV,"
                          " TOTALNOTASAIDA from NOTAFISCALSAIDA where NOTASERVICO = 'S'"),
            (TLinhas{{"S", "1000.00", "20.00", "66.00", "15.00", "46.50", "852.50"}}));
  EXPECT_EQ(Sessao.Linhas("select CODITEM, CODIGOPRODUTO, DESCRICAOPRODUTO, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                          " where FK_NOTAFISCALSAIDA = (select PK from NOTAFISCALSAIDA where NOTASERVICO = 'S') order by CODITEM"),
            (TLinhas{{"1", "S1", "MONTAGEM", "600.00"}, {"2", "S2", "MANUTENCAO", "400.00"}}));
}

// The service's tax data comes from its product: the INSS flag, the
// municipal service code and the PIS and COFINS, read again for every item when the operation
// changes, and the totals computed again. Operation 22: ISS 5 %, INSS 11 %,
// nothing else. S1 (INSS-taxed product) 600.00 and S2 400.00.
TEST_F(NotaFiscalServico, OperacaoTributaDeNovoCadaItem) {
  Sessao.Executa({
      "update PRODUTOS set TRIBUTADOINSS = 'S', CODIGOSERVICO = 702, FK_TIPOCALCULOPISCOFINS = 1,"
      " FK_SITUACAOTRIBUTARIAPIS = 1, ALIQUOTAPIS = 1.65, FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTACOFINS = 7.6"
      " where PK = 51",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, PERCENTUALINSS) values (22, 22, 'OBRAS', 'S', 2, 1, 1,"
      " 5, 'N', 11)",
  });
  const struct {
    const char* Operacao;
    const char* Antes;  // run before the operation is typed
    const char* Inss;   // the items' flags, in order
    const char* Iss;
    const char* BaseInss;
    const char* ValorInss;
    const char* Total;
  } Casos[] = {
      // 21: INSS 11 % of 600.00 66.00, IR 15.00, 46.50, ISS 20.00 withheld: 852.50.
      {"21", nullptr, "S N", "20.00", "600.00", "66.00", "852.50"},
      // 22, S2 now INSS-taxed too: INSS 11 % of 1,000.00, ISS 50.00 not withheld: 890.00.
      {"22", "update PRODUTOS set TRIBUTADOINSS = 'S' where PK = 52", "S S", "50.00", "1000.00", "110.00", "890.00"},
      // Back to 21, S1 no longer INSS-taxed: INSS 11 % of 400.00 44.00; 1,000 - 44 - 15 - 46.50 - 20 = 874.50.
      {"21", "update PRODUTOS set TRIBUTADOINSS = 'N' where PK = 51", "N S", "20.00", "400.00", "44.00", "874.50"},
  };
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "600,00", false);
    Item(Tela, "S2", "400,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    TKvClientDataSet& N = Tela.DataSet();
    I.First();
    EXPECT_EQ(I.FieldByName("CODIGOSERVICO").AsInteger(), 702);
    // The product's PIS 1.65 % and COFINS 7.6 % of 600.00: 9.90 and 45.60.
    EXPECT_EQ(I.FieldByName("VALORPIS").AsBCD(), TDecimal(990, 2));
    EXPECT_EQ(I.FieldByName("VALORCOFINS").AsBCD(), TDecimal(4560, 2));
    for (const auto& C : Casos) {
      if (C.Antes) Sessao.Executa({C.Antes});
      DigitaEm(Tela, "DbLCBOpNotaFiscal", C.Operacao);
      std::string Flags;
      for (I.First(); !I.Eof(); I.Next()) Flags += (Flags.empty() ? "" : " ") + I.FieldByName("TRIBUTADOINSS").AsString();
      EXPECT_EQ(Flags, C.Inss) << C.Operacao;
      EXPECT_EQ(N.FieldByName("VALORISS").AsBCD(), TDecimal::DeTexto(C.Iss)) << C.Operacao;
      EXPECT_EQ(N.FieldByName("BASEINSS").AsBCD(), TDecimal::DeTexto(C.BaseInss)) << C.Operacao;
      EXPECT_EQ(N.FieldByName("VALORINSS").AsBCD(), TDecimal::DeTexto(C.ValorInss)) << C.Operacao;
      EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto(C.Total)) << C.Operacao;
    }
  });
}

// A discount above the services is refused with its message and the edit
// keeps the focus; 10 % gives 100.00 and the total less it: 852.50 - 100.00.
TEST_F(NotaFiscalServico, DescontoAteOTotal) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "600,00", true);
    Item(Tela, "S2", "400,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSTotais");
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DBENValorDesconto1", "1000,01");
    EXPECT_EQ(UltimaMensagem(), "O valor do desconto não pode ser maior que o total das mercadorias");
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("VALORPRIMEIRODESC"));
    DigitaEm(Tela, "DBENValorDesconto1", "0");
    DigitaEm(Tela, "DBENPercDesconto1", "10");
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("VALORPRIMEIRODESC").AsBCD(), TDecimal(100, 0));
    EXPECT_EQ(N.FieldByName("VALORTOTALDESCONTO").AsBCD(), TDecimal(100, 0));
    EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal(75250, 2));
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    std::vector<std::string> Partes;
    for (I.First(); !I.Eof(); I.Next()) Partes.push_back(I.FieldByName("DESCONTOPROPORCIONAL").AsBCD().ParaTexto());
    EXPECT_EQ(Partes, (std::vector<std::string>{"60.00", "40.00"}));
  });
}

// Each check before saving refuses with its text and the invoice stays in
// edit, nothing saved. Series 41 (code 8, model 998) has no print form;
// client 10's credit limit is 500.00 when the store blocks above it.
TEST_F(NotaFiscalServico, GravacaoRecusadaComSuaMensagem) {
  Sessao.Executa({
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL)"
      " values (41, 8, 'NFS', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '998'), 'S', 'S')",
  });
  const struct {
    const char* Caso;
    const char* Antes;
    const char* Serie;  // typed when not null
    const char* Preco;  // one service S1 of this price when not null
    const char* Mensagem;
  } Casos[] = {
      {"sem itens", nullptr, nullptr, nullptr, "Não existem itens para a Nota."},
      {"sem formulário", nullptr, "8", "100,00",
       "Configuração de formulário de\rNota Fiscal de Saída não definida\rpara esta Série de Nota."},
      // 600.00 less ISS 12.00, IR 9.00 (not above 10.00: dropped) and 27.90: 561.10 > 500.00.
      {"acima do crédito",
       "update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S' where FK_EMPRESAS = 1;"
       "update ENTIDADES set LIMITECREDITO = 500 where PK = 10",
       nullptr, "600,00",
       "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
       "          500,00"},
  };
  for (const auto& C : Casos) {
    if (C.Antes) {
      std::string Comandos = C.Antes;
      for (size_t Fim; (Fim = Comandos.find(';')) != std::string::npos; Comandos.erase(0, Fim + 1))
        Sessao.Executa({Comandos.substr(0, Fim)});
      Sessao.Executa({Comandos});
      RecarregaConfiguracaoLoja();
    }
    NaTela(0, [&](TCadNotaFiscalServico& Tela) {
      Clica(Tela, "BtnInclue");
      if (C.Serie) DigitaEm(Tela, "DbLCBSerieNota", C.Serie);
      DigitaEm(Tela, "DbLCBCliente", "10");
      if (C.Preco) Item(Tela, "S1", C.Preco, false);
      if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem) << C.Caso;
      EXPECT_EQ(Tela.Barra().Modo(), 1) << C.Caso;
    });
    EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0") << C.Caso;
  }
}

// A number typed on an RPS series the server does not number is refused
// when another invoice of the series has it, and the edit keeps the focus.
TEST_F(NotaFiscalServico, NumeroJaLancado) {
  Sessao.Executa({
      "update SERIENOTA set SEQUENCIAL = 'N' where PK = 40",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO) values (700, 1, 40, 21, 5, 10, current_date, 'N', 'S')",
  });
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_TRUE(Tela.ControleDoCampo("CODIGONOTA")->Enabled());
    DigitaEm(Tela, "DbENNumeroNota", "5");
    EXPECT_EQ(UltimaMensagem(), "Nota já lançada.");
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("CODIGONOTA"));
    const size_t Mensagens = Roteiro.Textos().size();
    DigitaEm(Tela, "DbENNumeroNota", "6");
    EXPECT_EQ(Roteiro.Textos().size(), Mensagens);
    EXPECT_NE(Tela.ActiveControl(), Tela.ControleDoCampo("CODIGONOTA"));
  });
}

// The list holds the company's service invoices; a transmitted one is
// neither changed nor deleted; browsing writes nothing.
TEST_F(NotaFiscalServico, ListaSoDeServicosETransmitidaNaoMuda) {
  Sessao.Executa({
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values (500, 1, 40, 21, 5, 10,"
      " current_date, 'T', 'S', 100, 77)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO) values (501, 1, 40, 21, 6, 10, current_date, 'N', 'N')",
  });
  NaTela(500, [&](TCadNotaFiscalServico& Tela) {
    EXPECT_EQ(Tela.DataSet().Pk(), 500);
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal(77, 0));
    for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
      Clica(Tela, Botao);
      EXPECT_EQ(UltimaMensagem(), "Nota Fiscal de Serviço transmitida.") << Botao;
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    }
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA where PK = 500 and TOTALNOTASAIDA = 77"), "1");
  NaTela(501, [&](TCadNotaFiscalServico& Tela) { EXPECT_NE(Tela.DataSet().Pk(), 501); });
}

// With cumulative IR the client's earlier invoice of the month (1,000.00,
// 15.00 retained) counts: IR 1.5 % of 2,000.00 less 15.00 = 15.00. It is
// read once for the invoice's several totals and again once another client
// (nothing earlier: IR 15.00 of 1,000.00) is typed.
TEST_F(NotaFiscalServico, AnterioresUmaVezPorCliente) {
  Sessao.Executa({
      "update CONFIGURACAOFATURAMENTO set IRCUMULATIVONFSERVICO = 'S' where FK_EMPRESAS = 1",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
      " values (12, 12, 'OUTRA', 'S', 1, 'S', 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (12, 12, 'N', 'N')",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, VALORIRRETIDO) values (600, 1, 40, 21, 1, 10,"
      " dateadd(1 - extract(day from current_date) day to current_date), 'N', 'S', 1000, 15)",
  });
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    TKvClientDataSet& R = Tela.cdsRetencoesAnterioresNFS;
    int Leituras = 0;
    auto Abertura = R.AfterOpen;
    R.AfterOpen = [&Leituras, Abertura](TClientDataSet& D) {
      ++Leituras;
      if (Abertura) Abertura(D);
    };
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "500,00", false);
    Item(Tela, "S2", "500,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    EXPECT_EQ(Leituras, 1);
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("BASEIR").AsBCD(), TDecimal(2000, 0));
    EXPECT_EQ(N.FieldByName("VALORIRRETIDO").AsBCD(), TDecimal(15, 0));
    DigitaEm(Tela, "DbLCBCliente", "12");
    EXPECT_EQ(Leituras, 2);
    EXPECT_EQ(N.FieldByName("BASEIR").AsBCD(), TDecimal(1000, 0));
    EXPECT_EQ(N.FieldByName("VALORIRRETIDO").AsBCD(), TDecimal(15, 0));
    R.AfterOpen = Abertura;
  });
}

// A saved invoice changed is not its own earlier invoice: with cumulative IR
// its 1,000.00 gives base 1,000.00 and IR 15.00, not 2,000.00.
TEST_F(NotaFiscalServico, AnterioresSemAPropriaNota) {
  Sessao.Executa({
      "update CONFIGURACAOFATURAMENTO set IRCUMULATIVONFSERVICO = 'S' where FK_EMPRESAS = 1",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, VALORIRRETIDO, PERCENTUALISS, SERVICONOMUNICIPIO,"
      " FK_SITUACAOTRIBUTARIAISS) values (600, 1, 40, 21, 1, 10, current_date, 'N', 'S', 1000, 15, 2, 'N', 1)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, TRIBUTADOINSS)"
      " values (601, 600, 1, 51, 'S1', 1, 1000, 1000, 'S', 'N')",
  });
  RecarregaConfiguracaoLoja();
  NaTela(600, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), 600);
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2) << UltimaMensagem();
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSTotais");
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DbENPercentualISS", "3");
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("VALORISS").AsBCD(), TDecimal(30, 0));
    EXPECT_EQ(N.FieldByName("BASEIR").AsBCD(), TDecimal(1000, 0));
    EXPECT_EQ(N.FieldByName("VALORIRRETIDO").AsBCD(), TDecimal(15, 0));
  });
}

// Over the server by TCP: services of 920.00 and 80.00 (INSS-taxed) typed,
// saved and read back by the form. ISS 2 % 20.00 withheld; INSS 11 % of
// 80.00 = 8.80 below the 10.00 minimum, dropped; IR 1.5 % of 1,000.00 =
// 15.00, above 10.00; PIS 0.65 % 6.50, COFINS 3 % 30.00, CSLL 1 % 10.00
// (46.50, above 10.00); total 1,000.00 - 15.00 - 46.50 - 20.00 = 918.50.
TEST_F(NotaFiscalServicoPeloServidor, DuasRetencoesAbaixoEAcimaDoPiso) {
  ASSERT_TRUE(Sessao.PorTcp());
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "920,00", false);
    Item(Tela, "S2", "80,00", true);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  const std::string Chave = Sessao.Valor("select PK from NOTAFISCALSAIDA where NOTASERVICO = 'S'");
  NaTela(std::stoi(Chave), [&](TCadNotaFiscalServico& Tela) {
    TKvClientDataSet& N = Tela.DataSet();
    ASSERT_EQ(N.Pk(), std::stoi(Chave));
    const struct {
      const char* Campo;
      const char* Valor;
    } Esperados[] = {{"VALORSERVICO", "1000.00"},     {"VALORISS", "20.00"},          {"BASEINSS", "0"},
                     {"VALORINSS", "0"},              {"BASEIR", "1000.00"},          {"VALORIRRETIDO", "15.00"},
                     {"VALORPISRETIDO", "6.50"},      {"VALORCOFINSRETIDO", "30.00"}, {"VALORCSLL", "10.00"},
                     {"VALOROUTROSIMPSERV", "46.50"}, {"TOTALNOTASAIDA", "918.50"}};
    for (const auto& E : Esperados) EXPECT_EQ(N.FieldByName(E.Campo).AsBCD(), TDecimal::DeTexto(E.Valor)) << E.Campo;
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    std::vector<std::string> Itens;
    for (I.First(); !I.Eof(); I.Next())
      Itens.push_back(I.FieldByName("CODIGOPRODUTO").AsString() + " " + I.FieldByName("VALORTOTAL").AsBCD().ParaTexto() +
                      " " + I.FieldByName("TRIBUTADOINSS").AsString());
    EXPECT_EQ(Itens, (std::vector<std::string>{"S1 920.00 N", "S2 80.00 S"}));
  });
}

// On the demonstration data as it is made: a service invoice typed for
// customer 1 with service 03.001.0001 in the RPS series and operation the
// company's settings name, saved without a message.
TEST(NotaFiscalServicoDemonstracao, DigitadaEGravada) {
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  Sessao.CarregaDemonstracao();
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
    DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnInclue"));
    const auto Digita = [&Tela](const char* Nome, const char* Texto) {
      auto* C = DriverServico::Procura<TWinControl>(Tela, Nome);
      if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
      DriverServico::Clica(*C);
      if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
      DriverServico::Digita(Texto);
      DriverServico::Pressiona(Teclas::VK_TAB);
    };
    Digita("DbLCBCliente", "1");
    DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnInclueItensNota"));
    Digita("DbLCBCodProduto", "03.001.0001");
    Digita("DbENValorUnitario", "150,00");
    DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnGravaItensNota"));
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem())
      DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnCancelaItensNota"));
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORISS").AsBCD(), TDecimal(300, 2));
    DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnGrava"));
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
    Roteiro.Responde("Sim");
    DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, "BtnCancela"));
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, 0);
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, O.CODIGOOPNOTA, N.VALORSERVICO, N.VALORISS, N.TOTALNOTASAIDA"
                          " from NOTAFISCALSAIDA N join SERIENOTA S on S.PK = N.FK_SERIENOTA"
                          " join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL where N.NOTASERVICO = 'S'"),
            (TLinhas{{"4", "5", "150.00", "3.00", "147.00"}}));
}

// The reference month is typed only when the store uses it on service invoices.
TEST_F(NotaFiscalServico, MesReferenciaSoQuandoALojaUsa) {
  for (const char* Usa : {"S", "N"}) {
    SCOPED_TRACE(Usa);
    Sessao.Executa({std::string("update CONFIGURACAOFATURAMENTO set USAMESREFERENCIANFS = '") + Usa +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela(0, [&](TCadNotaFiscalServico& Tela) {
      Clica(Tela, "BtnInclue");
      DigitaEm(Tela, "DBEDMesReferencia", "01/05/2024");
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAREFERENCIA").IsNull(), std::string(Usa) == "N");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The item grid's code column fits the product mask and its quantity column
// the quantity decimals; the description takes what is left.
TEST_F(NotaFiscalServico, ColunasDosItensPelaMascaraEPelasCasasDecimais) {
  bool Variavel = false;
  std::string Mascara;
  CarregaMascaraProduto(Variavel, Mascara);
  std::vector<int> Larguras[2];
  for (const int Casas : {0, 3}) {
    SCOPED_TRACE(Casas);
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = " + std::to_string(Casas) +
                    " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela(0, [&](TCadNotaFiscalServico& Tela) {
      auto* Grade = DriverServico::Procura<TKvDbGrid>(Tela, "GrdItensNota");
      ASSERT_NE(Grade, nullptr);
      for (const auto& Coluna : Grade->Columns()) Larguras[Casas != 0].push_back(Coluna->Width);
      EXPECT_EQ(Grade->Columns()[1]->Width, 9 * static_cast<int>(Mascara.size()));
    });
  }
  ASSERT_EQ(Larguras[0].size(), 6u);
  ASSERT_EQ(Larguras[1].size(), 6u);
  EXPECT_EQ(Larguras[1][3] - Larguras[0][3], 27);
  EXPECT_EQ(Larguras[1][2] - Larguras[0][2], -27);
  EXPECT_EQ(Larguras[1][0], Larguras[0][0]);
}

}  // namespace

// "Guias" on a saved invoice opens the guides of its series and invoice, and
// the invoice stays as it was, in browse mode.
TEST_F(NotaFiscalServico, GuiasDaNotaSalva) {
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values"
                  " (500, 1, 40, 21, 5, 10, current_date, 'N', 'S', 100, 77)"});
  std::string Escolhidas;
  NaTela(500, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), 500);
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Guias = dynamic_cast<TSelEmissaoGuiasNotaSaida&>(F);
      Escolhidas = Guias.DataSet().FieldByName("FK_SerieNota").AsString() + " " +
                   Guias.DataSet().FieldByName("FK_NotaFiscalSaida").AsString();
      F.Close();
    });
    Clica(Tela, "BtnEmiteGuias");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Tela.DataSet().Pk(), 500);
  });
  EXPECT_EQ(Escolhidas, "40 500");
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA where PK = 500 and TOTALNOTASAIDA = 77"), "1");
}

// "Carta de Correção" on the saved invoice 500 of series 41 (model 01)
// opens the correction letter's form on a new letter of that series and
// invoice.
TEST_F(NotaFiscalServico, CartaCorrecaoNovaDaNota) {
  Sessao.Executa({"insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
                  " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (41, 8, 'CONJUGADA', 1,"
                  " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '01'), 1, 'S', 'S')",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values"
                  " (500, 1, 41, 21, 5, 10, current_date, 'T', 'S', 100, 100)"});
  std::string Classe;
  int Modo = -1, Serie = 0, Nota = 0;
  NaTela(500, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), 500);
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Classe = F.ClassName();
      auto& Carta = dynamic_cast<TTelaGenerica&>(F);
      Modo = Carta.Barra().Modo();
      Serie = Carta.DataSet().FieldByName("FK_SerieNota").AsInteger();
      Nota = Carta.DataSet().FieldByName("FK_NOTAFISCALSAIDA").AsInteger();
      Roteiro.Responde("Sim");
      Clica(F, "BtnCancela");
      F.Close();
    });
    Clica(Tela, "SBCartaCorrecao");
  });
  EXPECT_EQ(Classe, "TCadCartaCorrecao");
  EXPECT_EQ(Modo, 1);
  EXPECT_EQ(Serie, 41);
  EXPECT_EQ(Nota, 500);
  EXPECT_EQ(Sessao.Valor("select count(*) from CARTACORRECAO"), "0");
}

// "Boletos" and "Duplicatas" on the saved invoice 500 (number 5), clicked
// on its "Financeiro" tab: nothing without installments; with its title of
// two installments paid by deposit the boleto refusal, the trade bills'
// selection opened with the series and the invoice; paid by boleto on
// portfolio 7, each installment gets its boleto.
TEST_F(NotaFiscalServico, BoletosEDuplicatasDaNotaGravada) {
  Sessao.Executa({
      "update EMPRESAS set CNPJ = '11.222.333/0001-81', FK_ESTADOS = 35 where PK = 1",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values"
      " (500, 1, 40, 21, 5, 10, current_date, 'T', 'S', 300, 300)",
      "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
      "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
      " IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321')",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO)"
      " values (7, 1, 9, 41, 'S')",
  });
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    std::string Linha = Rotina;
    for (const TValorRotina& V : Valores) Linha += " " + std::to_string(std::get<int>(V));
    Abertas.push_back(Linha);
    return 0;
  });
  const auto Clica = [&](const char* Botao, bool Imprime = false) {
    const size_t Antes = Roteiro.Textos().size();
    NaTela(500, [&](TCadNotaFiscalServico& Tela) {
      ASSERT_EQ(Tela.DataSet().Pk(), 500);
      auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
      ASSERT_NE(Pagina, nullptr);
      Pagina->PageControl()->SetActivePage(Pagina);
      // The boletos' print settings closed without printing.
      if (Imprime) Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
      NotaFiscalServico::Clica(Tela, Botao);
    });
    const std::vector<std::string> Todas = Roteiro.Textos();
    return std::vector<std::string>(Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end());
  };
  EXPECT_TRUE(Clica("BtnEmiteBoletos").empty());
  EXPECT_TRUE(Clica("BtnEmiteDuplicatas").empty());
  EXPECT_TRUE(Abertas.empty());

  Sessao.Executa({
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
      " VALORTOTAL, VALORORIGINAL, FK_TIPOPAGAMENTORECEBIMENTO, QUANTIDADEPARCELAS, FK_CARTEIRASCONTACORRENTE)"
      " values (10, 1, 10, 500, 'R', current_date, 300, 300, 5, 2, 7)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
      " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO)"
      " values (11, 10, 1, 6, '000005-1/2', 150, 150, 150, current_date + 30)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
      " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO)"
      " values (12, 10, 2, 6, '000005-2/2', 150, 150, 150, current_date + 60)",
  });
  EXPECT_EQ(Clica("BtnEmiteBoletos"), std::vector<std::string>{"Tipo de Pagamento definido é diferente de \"Boleto\"."});
  EXPECT_EQ(Sessao.Valor("select count(*) from BOLETOS"), "0");
  EXPECT_TRUE(Clica("BtnEmiteDuplicatas").empty());
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreSelRelatorioDuplicatas 40 500"});

  Sessao.Executa({"update TITULOPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 6 where PK = 10"});
  EXPECT_TRUE(Clica("BtnEmiteBoletos", true).empty()) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Sessao.Linhas("select NOSSONUMERO from BOLETOS order by PK"), (TLinhas{{"42"}, {"43"}}));
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA from NOTAFISCALSAIDA where PK = 500"), "T");
}

// The toolbar's print and "E-mail" on the saved RPS 9 of series 40 ("A"):
// without NFS-e number, the outgoing invoices' print selection with the
// series and the invoice, and no e-mail; once the municipality numbered it
// (NFS-e 321, code XPTO4321), its print page handed to the desktop and its
// link mailed to the client's NF-e address.
TEST_F(NotaFiscalServico, ImpressaoEEmailDoRps) {
  Sessao.Executa({
      "update EMPRESAS set CCM = '12.345.678' where PK = 1",
      "update SERIENOTA set SERIERPS = 'A' where PK = 40",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGORPS, FK_ENTIDADES,"
      " DATAEMISSAO, DATAEMISSAORPS, STATUSNOTA, NOTASERVICO, NOTAEMITIDA, VALORSERVICO, TOTALNOTASAIDA) values"
      " (500, 1, 40, 21, 9, 10, current_date, current_date, 'N', 'S', 'N', 100, 100)",
      "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE)"
      " values (301, 10, 1, 'fiscal@engenharia.com', 'S')",
  });
  GravaIniCliente("Client", "HostNFSePrefeitura", "https://nfe.prefeitura.teste");
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    std::string Linha = Rotina;
    for (const TValorRotina& V : Valores) Linha += " " + std::to_string(std::get<int>(V));
    Abertas.push_back(Linha);
    return 0;
  });
  std::vector<std::string> Enviados;
  const TRotinaEnviaEmail Anterior = InstalaRotinaEnviaEmail(
      [&Enviados](const std::string& Para, const std::string&, const std::string&, const std::string& Assunto,
                  const std::string&, const std::string&, bool) { Enviados.push_back(Para + " " + Assunto); });
  TAbridorFalso Abridor;
  const auto Clica = [&](const char* Botao) {
    NaTela(500, [&](TCadNotaFiscalServico& Tela) {
      ASSERT_EQ(Tela.DataSet().Pk(), 500);
      TControl* B = std::string(Botao) == "BtnImprime" ? Tela.Barra().BotaoImprime()
                                                        : DriverServico::Procura<TControl>(Tela, Botao);
      ASSERT_NE(B, nullptr) << Botao;
      EXPECT_TRUE(B->Enabled()) << Botao;
      DriverServico::Clica(*B);
    });
  };
  Clica("BtnImprime");
  Clica("BtnEmail");
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreSelEmissaoNotaSaida 40 500 500"});
  EXPECT_TRUE(Enviados.empty());
  EXPECT_FALSE(Abridor.Rodou());

  Sessao.Executa({"update NOTAFISCALSAIDA set CODIGONOTA = 321, CODIGOVERIFICACAONFS = 'XPTO4321',"
                  " STATUSNOTA = 'T', NOTAEMITIDA = 'S' where PK = 500"});
  Clica("BtnImprime");
  EXPECT_EQ(Abridor.Recebido(),
            "1\nhttps://nfe.prefeitura.teste/contribuinte/notaprint.aspx?inscricao=12345678&nf=321&verificacao=XPTO4321\n");
  Clica("BtnEmail");
  EXPECT_EQ(Enviados, std::vector<std::string>{"fiscal@engenharia.com; NF-e de Serviço - 321"});
  EXPECT_EQ(Abertas.size(), 1u);
  InstalaRotinaEnviaEmail(Anterior);
  DefineAberturaRotinas(nullptr);
  GravaIniCliente("Client", "HostNFSePrefeitura", "");
}

// "Dados Cliente" on the saved invoice shows the client's data as the
// invoice keeps them; while a new invoice is typed it is not offered.
TEST_F(NotaFiscalServico, DadosDoClienteDaNotaGravada) {
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGORPS,"
                  " FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA, NOTASERVICO) values"
                  " (500, 1, 40, 21, 9, 10, 'ENGENHARIA', current_date, 'N', 'S')"});
  std::string Mostrada;
  NaTela(500, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), 500);
    Janelas.QuandoAbrir([&Mostrada](TCustomForm& F) {
      Mostrada = F.ClassName();
      F.Close();
    });
    Clica(Tela, "SBDadosCliente");
    Clica(Tela, "BtnInclue");
    EXPECT_FALSE(DriverServico::Procura<TControl>(Tela, "SBDadosCliente")->Enabled());
  });
  EXPECT_EQ(Mostrada, "TDadosClienteNotaSaida");
}

// The client typed on a new invoice brings its commercial address as the
// billing one and its service address as the place of service (its delivery
// address is not used); the invoice saves them as its addresses of kinds 2
// and 6.
TEST_F(NotaFiscalServico, ClienteTrazSeusEnderecos) {
  const auto Endereco = [](int Pk, int Tipo, const char* Rua, const char* Numero, const char* Cep) {
    return "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE,"
           " CEP, CODIGOMUNICIPIO, FK_ESTADOS) values (" + std::to_string(Pk) + ", 10, " + std::to_string(Tipo) +
           ", '" + Rua + "', '" + Numero + "', 'CENTRO', 'CAMPINAS', '" + Cep + "', 3509502, 35)";
  };
  Sessao.Executa({Endereco(71, 4, "RUA DA ENTREGA", "5", "13010-005"), Endereco(72, 2, "RUA DO COMERCIO", "10", "13010-001"),
                  Endereco(73, 6, "AVENIDA DA OBRA", "20", "13020-002")});
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    EXPECT_EQ(Tela.Linha("EnderecoFaturamento")->DataSet.FieldByName("ENDERECO").AsString(), "RUA DO COMERCIO");
    EXPECT_EQ(Tela.Linha("EnderecoServico")->DataSet.FieldByName("ENDERECO").AsString(), "AVENIDA DA OBRA");
    Item(Tela, "S1", "100,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select E.FK_TIPOENDERECO, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF, E.CEP,"
                          " E.CODIGOMUNICIPIO from ENDERECOSNFSAIDA E join NOTAFISCALSAIDA N"
                          " on N.PK = E.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S' order by 1"),
            (TLinhas{{"2", "RUA DO COMERCIO", "10", "CENTRO", "CAMPINAS", "SP", "13010-001", "3509502"},
                     {"6", "AVENIDA DA OBRA", "20", "CENTRO", "CAMPINAS", "SP", "13020-002", "3509502"}}));
}

// The client chosen appends its fiscal message to the one typed, after a
// line break; a client without one leaves the text as it was; so does a
// standard message picked. The store asking for it, each client
// chosen has its data confirmed first.
TEST_F(NotaFiscalServico, ClienteAcrescentaSuaMensagemFiscal) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CONFIRMADADOSCLIENTENANOTA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
    return 0;
  });
  Sessao.Executa({"update CLIENTES set MENSAGEMFISCAL = 'RETER ISS NA FONTE' where FK_ENTIDADES = 10",
                  "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM,"
                  " DESCRICAOREDUZIDA, DESCRICAO) values (61, 1, 1, 61, 'OBRA', 'OBRA 7')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
                  " values (11, 11, 'COMERCIO', 'S', 1, 'S', 1)",
                  "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'N')"});
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    TKvClientDataSet& N = Tela.DataSet();
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSMensagens");
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DbMObservacaoFiscal", "CONTRATO 12");
    DigitaEm(Tela, "DbLCBCliente", "11");
    EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "CONTRATO 12");
    DigitaEm(Tela, "DbLCBCliente", "10");
    EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "CONTRATO 12\r\nRETER ISS NA FONTE");
    // A standard message picked is appended too, and the picker emptied.
    DigitaEm(Tela, "DbLCBObservacaoFiscal", "61");
    EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "CONTRATO 12\r\nRETER ISS NA FONTE\r\nOBRA 7");
    EXPECT_EQ(DriverServico::Procura<TKvDbLookupComboBox>(Tela, "DbLCBObservacaoFiscal")->Edit()->Text(), "");
  });
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreAtualizacaoCadCliente 11", "AbreAtualizacaoCadCliente 10"}));
}

// The calculated message chosen on a new invoice is its standard text with
// its expressions over the invoice (the state of the company of São Paulo),
// made again with the totals and saved.
TEST_F(NotaFiscalServico, MensagemCalculadaSegueOsTotais) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                  "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM,"
                  " DESCRICAOREDUZIDA, DESCRICAO) values (60, 1, 2, 60, 'ISS', 'ISS devido em [[UFEMPRESA]]')"});
  KvAmbiente().CarregaEmpresa();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    const auto Mostra = [&Tela](const char* Nome) {
      auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, Nome);
      ASSERT_NE(Pagina, nullptr) << Nome;
      Pagina->PageControl()->SetActivePage(Pagina);
    };
    Mostra("TSMensagens");
    DigitaEm(Tela, "DBLCBMensagemCalculada", "60");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_MENSAGEMCALCULADA").AsInteger(), 60);
    Mostra("TSItens");
    Item(Tela, "S1", "100,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    EXPECT_EQ(Tela.DataSet().FieldByName("MENSAGEMCALCULADA").AsString(), "ISS devido em SP");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select FK_MENSAGEMCALCULADA, MENSAGEMCALCULADA from NOTAFISCALSAIDA where NOTASERVICO = 'S'"),
            (TLinhas{{"60", "ISS devido em SP"}}));
}

// "Seleciona" of the place of service opens the client's address list for
// its service addresses ("S"); the one chosen becomes the invoice's address
// of kind 6.
TEST_F(NotaFiscalServico, EnderecoDoServicoEscolhidoNaLista) {
  std::vector<std::string> Pedidos;
  DefineAberturaRotinasValores([&Pedidos](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& V) {
    Pedidos.push_back(Rotina + " " + std::to_string(std::get<int>(V[0])) + " " + std::get<std::string>(V[1]));
    const char* const Escolhido[] = {"RUA DA OBRA", "77", "FUNDOS", "JARDIM", "SANTOS", "SP", "11010-000"};
    for (size_t I = 0; I < std::size(Escolhido); ++I) V[2 + I] = std::string(Escolhido[I]);
    V[9] = 3548500;
    return 1;
  });
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    const auto Mostra = [&Tela](const char* Nome) {
      auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, Nome);
      ASSERT_NE(Pagina, nullptr) << Nome;
      Pagina->PageControl()->SetActivePage(Pagina);
    };
    Mostra("TSEnderecos");
    Clica(Tela, "BtnSelEndServico");
    Mostra("TSItens");
    Item(Tela, "S1", "100,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  DefineAberturaRotinasValores(nullptr);
  EXPECT_EQ(Pedidos, std::vector<std::string>{"AbreManEnderecosEntidade 10 S"});
  EXPECT_EQ(Sessao.Linhas("select E.FK_TIPOENDERECO, E.ENDERECO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, E.CIDADE, E.UF,"
                          " E.CEP, E.CODIGOMUNICIPIO from ENDERECOSNFSAIDA E join NOTAFISCALSAIDA N"
                          " on N.PK = E.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"6", "RUA DA OBRA", "77", "FUNDOS", "JARDIM", "SANTOS", "SP", "11010-000", "3548500"}}));
}

// "Serviço executado no município do:" is open while the invoice's operation
// retains the ISS and closed once one that does not is typed.
TEST_F(NotaFiscalServico, ServicoNoMunicipioSoComIssRetido) {
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
                  " FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS) values (22, 22, 'OBRAS', 'S',"
                  " 2, 1, 1, 5, 'N')"});
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    TWinControl* Grupo = Tela.ControleDoCampo("SERVICONOMUNICIPIO");
    ASSERT_NE(Grupo, nullptr);
    EXPECT_TRUE(Grupo->Enabled());
    DigitaEm(Tela, "DbLCBOpNotaFiscal", "22");
    ASSERT_EQ(Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 22);
    EXPECT_FALSE(Grupo->Enabled());
    DigitaEm(Tela, "DbLCBOpNotaFiscal", "21");
    EXPECT_TRUE(Grupo->Enabled());
  });
}

// "Tributação" shows the taxes of the item being typed: its PIS rate changed
// to 2 % gives 2 % of 600.00, 12.00, once the item is saved. Leaving the unit
// price taxes the item again, silently unless the store shows the taxation;
// a saved invoice's item is shown read only.
TEST_F(NotaFiscalServico, TributacaoDoItem) {
  Sessao.Executa({
      "update PRODUTOS set FK_TIPOCALCULOPISCOFINS = 1, FK_SITUACAOTRIBUTARIAPIS = 1, ALIQUOTAPIS = 1.65,"
      " FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTACOFINS = 7.6",
      "update OPNOTAFISCAL set CALCULAPIS = 'S', CALCULACOFINS = 'S' where PK = 21",
  });
  const auto Dialogos = [this] {
    const auto& M = Janelas.Mostrados();
    return std::count_if(M.begin(), M.end(), [](const auto& F) { return F.Classe == "TTributacaoNFSaida"; });
  };
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DbENQuantidadeItem", "2");
    DigitaEm(Tela, "DbENValorUnitario", "300,00");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    // Taxed silently: the total and the product's PIS of the item being typed.
    EXPECT_EQ(Dialogos(), 0);
    EXPECT_EQ(I.FieldByName("VALORTOTAL").AsBCD(), TDecimal(600, 0));
    EXPECT_EQ(I.FieldByName("VALORPIS").AsBCD(), TDecimal(990, 2));
    bool SoLeitura = true;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TTributacaoNFSaida&>(F);
      SoLeitura = !T.BtnConfirma->Visible();
      auto& Aliquota = dynamic_cast<TKvEditNum&>(T.Controle(TControleTributacao::ENAliquotaPis));
      DriverServico::Clica(Aliquota);
      Aliquota.SelectAll();
      DriverServico::Digita("2");
      DriverServico::Pressiona(Teclas::VK_TAB);
      DriverServico::Clica(*T.BtnConfirma);
    });
    Clica(Tela, "BtnTributacao");
    EXPECT_EQ(Dialogos(), 1);
    EXPECT_FALSE(SoLeitura);
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    I.First();
    EXPECT_EQ(I.FieldByName("ALIQUOTAPIS").AsBCD(), TDecimal(2, 0));
    EXPECT_EQ(I.FieldByName("VALORPIS").AsBCD(), TDecimal(12, 0));
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORPISSERVICO").AsBCD(), TDecimal(12, 0));
    // The store shows the taxation: leaving the price opens it.
    Sessao.Executa({"update CONFIGURACAOLOJA set EXIBETELATRIBUTACAOSAIDA = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Janelas.QuandoAbrir([&](TCustomForm& F) { DriverServico::Clica(*dynamic_cast<TTributacaoNFSaida&>(F).BtnCancela); });
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S2");
    DigitaEm(Tela, "DbENValorUnitario", "400,00");
    EXPECT_EQ(Dialogos(), 2);
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOPRODUTO, ALIQUOTAPIS, VALORPIS from ITENSNOTAFISCALSAIDA order by CODITEM"),
            (TLinhas{{"S1", "2.00", "12.00"}, {"S2", "1.65", "6.60"}}));
  const int Chave = std::stoi(Sessao.Valor("select PK from NOTAFISCALSAIDA where NOTASERVICO = 'S'"));
  NaTela(Chave, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), Chave);
    bool SoLeitura = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TTributacaoNFSaida&>(F);
      SoLeitura = !T.BtnConfirma->Visible();
      DriverServico::Clica(*T.BtnCancela);
    });
    Clica(Tela, "BtnTributacao");
    EXPECT_TRUE(SoLeitura);
  });
  EXPECT_EQ(Dialogos(), 3);
}

// The item's CFOP of the client's place (client 10 has no address: "5")
// brings its receivables and billing flags; the unit typed, when the store
// edits it, its code. Service S1 of 1,000.00 to the company client: the ISS
// rate is typed only for a service in the taker's municipality; an ISS
// situation other than "Tributada" takes the rate to 0 (ISS 0, total
// 1,000.00 - 15.00 - 46.50 = 938.50), back to "Tributada" the operation's
// 2 % (ISS 20.00 withheld, 918.50).
TEST_F(NotaFiscalServico, CfopUnidadeESituacaoIss) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
      "update CONFIGURACAOLOJA set EDITAUNIDADEITEM = 'S' where FK_EMPRESAS = 1",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, GERAFINANCEIRO)"
      " values (59, 1, '5.933', 'SERVICO', 'S', 'S')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, GERAFINANCEIRO)"
      " values (69, 1, '6.933', 'SERVICO FORA', 'N', 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'HR', 'Hora')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (6, 1, 'UN', 'Unidade')",
      "update PRODUTOS set FK_UNIDADESAIDA = 5 where PK = 51",
  });
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 5);
    EXPECT_EQ(I.FieldByName("CODIGOUNIDADE").AsString(), "HR");
    DigitaEm(Tela, "DBLCBNatureza", "6.933");
    EXPECT_EQ(UltimaMensagem(), "Valor inválido para o campo.");
    EXPECT_TRUE(I.FieldByName("FK_NATUREZAFISCAL").IsNull());
    const size_t Mensagens = Roteiro.Textos().size();
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 59);
    EXPECT_EQ(I.FieldByName("GERAFINANCEIRO").AsString(), "S");
    EXPECT_EQ(I.FieldByName("FATURAMENTO").AsString(), "S");
    DigitaEm(Tela, "DbLCBUnidade", "UN");
    EXPECT_EQ(I.FieldByName("CODIGOUNIDADE").AsString(), "UN");
    DigitaEm(Tela, "DbENValorUnitario", "1000,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSTotais");
    Pagina->PageControl()->SetActivePage(Pagina);
    TKvClientDataSet& N = Tela.DataSet();
    TWinControl* Percentual = Tela.ControleDoCampo("PERCENTUALISS");
    auto& Municipio = dynamic_cast<TKvDbRadioGroup&>(*Tela.ControleDoCampo("SERVICONOMUNICIPIO"));
    EXPECT_FALSE(Percentual->Enabled());
    DriverServico::Clica(*Municipio.Botao(1));
    DriverServico::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(N.FieldByName("SERVICONOMUNICIPIO").AsString(), "N");
    EXPECT_TRUE(Percentual->Enabled());
    DigitaEm(Tela, "DbENPercentualISS", "5");
    EXPECT_EQ(N.FieldByName("VALORISS").AsBCD(), TDecimal(50, 0));
    DriverServico::Clica(*Municipio.Botao(0));
    DriverServico::Pressiona(Teclas::VK_TAB);
    EXPECT_FALSE(Percentual->Enabled());
    const struct {
      const char* Situacao;
      bool Digitavel;
      const char *Percentual, *Iss, *Total;
    } Casos[] = {{"2", false, "0", "0", "938.50"}, {"1", true, "2", "20.00", "918.50"}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Situacao);
      DigitaEm(Tela, "DBLCBSituacaoTributariaIss", C.Situacao);
      EXPECT_EQ(Percentual->Enabled(), C.Digitavel);
      EXPECT_EQ(N.FieldByName("PERCENTUALISS").AsBCD(), TDecimal::DeTexto(C.Percentual));
      EXPECT_EQ(N.FieldByName("VALORISS").AsBCD(), TDecimal::DeTexto(C.Iss));
      EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto(C.Total));
    }
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Mensagens) << UltimaMensagem();
  });
  EXPECT_EQ(Sessao.Linhas("select U.CODIGOUNIDADE, I.FK_NATUREZAFISCAL, N.FK_SITUACAOTRIBUTARIAISS, N.VALORISS"
                          " from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                          " join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA"),
            (TLinhas{{"UN", "59", "1", "20.00"}}));
}

// An RPS of a company of municipality 3505708 with its time typed: out of
// range "Hora inválida"; a new RPS not before the day's RPS of the series
// (10, 20 and 30 at 10:00, 12:00 and 14:00), RPS 20 changed between RPS 10
// and 30, an equal time fitting.
TEST_F(NotaFiscalServico, HoraDoRps) {
  Sessao.Executa({
      "update EMPRESAS set CODIGOMUNICIPIO = 3505708 where PK = 1",
      "update CONFIGURACAOFATURAMENTO set EDITADATAEMISSAONF = 'S' where FK_EMPRESAS = 1",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, CODIGORPS, FK_ENTIDADES,"
      " DATAEMISSAO, DATAEMISSAORPS, HORAEMISSAORPS, STATUSNOTA, NOTASERVICO, FK_SITUACAOTRIBUTARIAISS)"
      " select 700 + R, 1, 40, 21, 0, R * 10, 10, current_date, current_date, T, 'N', 'S', 1 from (select 1 as R,"
      " cast('10:00:00' as time) as T from RDB$DATABASE union all select 2, cast('12:00:00' as time) from RDB$DATABASE"
      " union all select 3, cast('14:00:00' as time) from RDB$DATABASE)",
  });
  RecarregaConfiguracaoLoja();
  const struct {
    int Nota;  // 0: a new one
    const char* Hora;
    const char* Mensagem;  // none: accepted
  } Casos[] = {
      {0, "24:00:00", "Hora inválida"},
      {0, "12:60:00", "Hora inválida"},
      {0, "12:00:60", "Hora inválida"},
      {0, " 9:05:00", "Horário deve ser superior à:14:00:00"},
      {0, "15:00:00", nullptr},
      {702, "09:00:00", "Horário deve ser superior à:10:00:00"},
      {702, "15:00:00", "Horário deve ser inferior à:14:00:00"},
      {702, "14:00:00", nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Nota) + " " + C.Hora);
    NaTela(C.Nota, [&](TCadNotaFiscalServico& Tela) {
      Clica(Tela, C.Nota == 0 ? "BtnInclue" : "BtnAltera");
      ASSERT_NE(Tela.Barra().Modo(), 0) << UltimaMensagem();
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Tela, "DbECHoraEmissaoRPS", C.Hora);
      if (C.Mensagem) {
        EXPECT_EQ(UltimaMensagem(), C.Mensagem);
        EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("HORAEMISSAORPS"));
        // A time the field takes, left by the cancel.
        dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("HORAEMISSAORPS"))->SelectAll();
        DriverServico::Digita("12:00:00");
      } else {
        EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
        EXPECT_EQ(FormatDateTime("hh:nn:ss", Tela.DataSet().FieldByName("HORAEMISSAORPS").AsDateTime()), C.Hora);
      }
    });
  }
}

// Choosing the series: an RPS series without its print form (41, code 8) is
// refused with its message and the focus stays on it; one the server
// does not number (42, code 9) opens the number; the number typed, a series
// of which another invoice has it (43, code 10) is refused.
TEST_F(NotaFiscalServico, SerieEscolhida) {
  Sessao.Executa({
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO, SEQUENCIAL)"
      " values (41, 8, 'SEM FORMULARIO', 1, (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 'S', 'S')",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) select 40 + C, 7 + C, 'DIGITADA', 1, FK_MODELODOCUMENTOFISCAL,"
      " 1, 'S', 'N' from SERIENOTA, (select 2 as C from RDB$DATABASE union all select 3 from RDB$DATABASE) where PK = 40",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO) values (700, 1, 43, 21, 5, 10, current_date, 'N', 'S')",
  });
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    TKvClientDataSet& N = Tela.DataSet();
    TWinControl* Numero = Tela.ControleDoCampo("CODIGONOTA");
    DigitaEm(Tela, "DbLCBSerieNota", "8");
    EXPECT_EQ(UltimaMensagem(), "Configuração do formulário de Nota Fiscal não definida para esta Série de Nota.");
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("FK_SERIENOTA"));
    const size_t Antes = Roteiro.Textos().size();
    DigitaEm(Tela, "DbLCBSerieNota", "9");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
    EXPECT_EQ(N.FieldByName("FK_SERIENOTA").AsInteger(), 42);
    ASSERT_TRUE(Numero->Enabled());
    DigitaEm(Tela, "DbENNumeroNota", "5");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
    DigitaEm(Tela, "DbLCBSerieNota", "10");
    EXPECT_EQ(UltimaMensagem(), "Nota já lançada.");
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("FK_SERIENOTA"));
    DigitaEm(Tela, "DbLCBSerieNota", "7");
    EXPECT_EQ(N.FieldByName("FK_SERIENOTA").AsInteger(), 40);
    EXPECT_FALSE(Numero->Enabled());
  });
}

// The store's 3 quantity and 4 value decimals: 2 x 150,1234 typed reads
// 2,000 and 150,1234 in the items grid, the item's total 300,25.
TEST_F(NotaFiscalServico, ItensNasCasasDecimaisDaLoja) {
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3, CASASDECIMAISVALORES = 4"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DbENQuantidadeItem", "2");
    DigitaEm(Tela, "DbENValorUnitario", "150,1234");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Grade = DriverServico::Procura<TKvDbGrid>(Tela, "GrdItensNota");
    ASSERT_NE(Grade, nullptr);
    Grade->Paint();
    ASSERT_EQ(Grade->NumeroLinhas(), 1);
    std::vector<std::string> Textos;
    for (int Coluna = 3; Coluna <= 5; ++Coluna) Textos.push_back(Grade->TextoCelula(0, Coluna));
    EXPECT_EQ(Textos, (std::vector<std::string>{"2,000", "150,1234", "300,25"}));
  });
}

// The status panel over a saved invoice: cancelled and denied in their
// colour, a complementary and an adjustment invoice in theirs, any other the
// orders it came from (orders 12 and 13 linked to invoice 505) on the button face.
TEST_F(NotaFiscalServico, PainelDaSituacao) {
  const struct {
    int Nota;
    const char *Status, *Finalidade;
    const char* Texto;
    TColor Cor;
  } Casos[] = {
      {501, "C", "2", "Nota Cancelada", 8421631},    {502, "D", "1", "Nota Denegada", 8421631},
      {503, "N", "2", "Nota Complementar", 14464943}, {504, "N", "3", "Nota de Ajuste", 11264191},
      {505, "N", "1", "Pedidos: 12, 13", clBtnFace},
  };
  for (const auto& C : Casos)
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                    " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, FK_FINALIDADEEMISSAONF) values (" +
                    std::to_string(C.Nota) + ", 1, 40, 21, " + std::to_string(C.Nota) + ", 10, current_date, '" +
                    C.Status + "', 'S', " + C.Finalidade + ")"});
  Sessao.Executa({
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (912, 1, 10, 12)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (913, 1, 10, 13)",
      "insert into NOTASPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_NOTAFISCALSAIDA) values (1, 913, 505)",
      "insert into NOTASPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_NOTAFISCALSAIDA) values (2, 912, 505)",
  });
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    NaTela(C.Nota, [&](TCadNotaFiscalServico& Tela) {
      ASSERT_EQ(Tela.DataSet().Pk(), C.Nota);
      auto* Painel = DriverServico::Procura<TCustomEdit>(Tela, "DBECPedidos");
      ASSERT_NE(Painel, nullptr);
      EXPECT_EQ(Painel->Text(), C.Texto);
      EXPECT_EQ(Painel->Color(), C.Cor);
    });
  }
}

// Saved, the invoice gets its digital authentication: client 10 without
// CNPJ (14 zeros), no invoice number yet, only its RPS's (000000000),
// total 918,50 (000000091850), no
// ICMS base or value (twice 000000000000); the MD5 of those 59 characters
// in eight groups of four.
TEST_F(NotaFiscalServico, GravadaComAutenticacaoDigital) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "1000,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, TOTALNOTASAIDA, AUTENTICACAODIGITAL from NOTAFISCALSAIDA"
                          " where NOTASERVICO = 'S'"),
            (TLinhas{{"null", "918.50", "1cf9.d38b.3960.c74a.85f9.efe5.e8e2.d35d"}}));
}

// An invoice delivering order 900 (invoiced, 5) deleted: in the deletion's
// transaction the order, nothing delivered any more, is open again (1).
TEST_F(NotaFiscalServico, ExclusaoDevolveOPedido) {
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO)"
      " values (59, 1, '5.933', 'SERVICO', 'S')",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
      " values (900, 1, 10, 90, 5)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE)"
      " values (901, 900, 1, 51, 59, 1)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO) values (600, 1, 40, 21, 1, 10, current_date, 'N', 'S')",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, TRIBUTADOINSS)"
      " values (601, 600, 1, 51, 'S1', 1, 100, 100, 'S', 'N')",
      "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA, QUANTIDADEENTREGUE)"
      " values (602, 601, 901, 1)",
  });
  NaTela(600, [&](TCadNotaFiscalServico& Tela) {
    ASSERT_EQ(Tela.DataSet().Pk(), 600);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA where PK = 600"), "0");
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 900"), "1");
}

// The fiscal and the fixed messages typed on "Mensagens" are saved, each
// with the blank the save appends; the calculated one is shown only.
TEST_F(NotaFiscalServico, MensagensDigitadas) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "100,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSMensagens");
    Pagina->PageControl()->SetActivePage(Pagina);
    EXPECT_FALSE(Tela.ControleDoCampo("MENSAGEMCALCULADA")->TabStop());
    for (const auto& [Memo, Texto] : {std::pair{"DbMObservacaoFiscal", "Retenção de ISS"}, {"DbMObservacao", "Obrigado"}}) {
      DriverServico::Clica(*DriverServico::Procura<TControl>(Tela, Memo));
      DriverServico::Digita(Texto);
    }
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select MENSAGEMFISCAL, MENSAGEMADICIONAL from NOTAFISCALSAIDA where NOTASERVICO = 'S'"),
            (TLinhas{{"Retenção de ISS ", "Obrigado "}}));
}

// The billing address and the place of service typed on "Endereços" are
// saved as the invoice's addresses of kinds 2 and 6.
TEST_F(NotaFiscalServico, EnderecosDigitados) {
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "100,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSEnderecos");
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DbECEnderecoFaturamento", "RUA DAS FLORES");
    DigitaEm(Tela, "DbECNumeroFaturamento", "10");
    DigitaEm(Tela, "DbECEnderecoServico", "AVENIDA CENTRAL");
    DigitaEm(Tela, "DbECNumeroServico", "200");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  });
  EXPECT_EQ(Sessao.Linhas("select E.FK_TIPOENDERECO, E.ENDERECO, E.NUMERO from ENDERECOSNFSAIDA E"
                          " join NOTAFISCALSAIDA N on N.PK = E.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"
                          " order by E.FK_TIPOENDERECO"),
            (TLinhas{{"2", "RUA DAS FLORES", "10"}, {"6", "AVENIDA CENTRAL", "200"}}));
}

// While an invoice is typed the buttons acting on the saved invoice are
// closed and "Tributação" open; browsing again opens them all.
TEST_F(NotaFiscalServico, BotoesDaNotaGravadaSoNaConsulta) {
  const char* const Botoes[] = {"BtnEmiteGuias", "BtnGeraNota", "BtnGeraNFS"};
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    for (const char* B : Botoes) EXPECT_FALSE(DriverServico::Procura<TControl>(Tela, B)->Enabled()) << B;
    EXPECT_TRUE(DriverServico::Procura<TControl>(Tela, "BtnTributacao")->Enabled());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    for (const char* B : Botoes) EXPECT_TRUE(DriverServico::Procura<TControl>(Tela, B)->Enabled()) << B;
    EXPECT_TRUE(DriverServico::Procura<TControl>(Tela, "BtnTributacao")->Enabled());
  });
}

// A store that does not edit the items' quantity: the quantity typed is not
// taken, the service stays at 1 and its total at its price.
TEST_F(NotaFiscalServico, QuantidadeSoQuandoALojaEdita) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DbENQuantidadeItem", "3");
    DigitaEm(Tela, "DbENValorUnitario", "250,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    ASSERT_EQ(I.RecordCount(), 1);
    I.First();
    EXPECT_EQ(I.FieldByName("QUANTIDADEITEM").AsBCD(), TDecimal(1, 0));
    EXPECT_EQ(I.FieldByName("VALORTOTAL").AsBCD(), TDecimal(250, 0));
  });
}

namespace {

// Operation 21 makes receivables, CFOP 5.933 bills them, titles numbered in 6 digits.
void TituloDaOperacao(TSessaoTelas& Sessao, const char* GeraFinanceiro) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
      std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + GeraFinanceiro + "' where PK = 21",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, GERAFINANCEIRO)"
      " values (59, 1, '5.933', 'SERVICO', 'S', 'S')",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
      " matching (FK_EMPRESA)",
  });
  RecarregaConfiguracaoLoja();
}

}  // namespace

// Service S1 of 1,000.00 to the company client: ISS 2 % 20.00, IR 1.5 %
// 15.00, PIS 6.50, COFINS 30.00 and CSLL 10.00 withheld leave 918.50, the
// title typed in 3 installments: 306.17, 306.17 and the rest 306.16. S2 of
// 200.00 added: 1,200.00 less 24.00, 18.00, 7.80, 36.00 and 12.00 is
// 1,102.20, the installments rescaled by 1,102.20 / 918.50 = 1.2: 367.40
// (306.17 x 1.2 = 367.404), 367.40 and the rest 367.40; then 2 installments
// typed: 551.10 each. Saved with the title paid by boleto (type 6).
TEST_F(NotaFiscalServico, TituloEParcelasSeguemOTotal) {
  TituloDaOperacao(Sessao, "S");
  const auto Parcelas = [](TCadNotaFiscalServico& Tela) {
    std::vector<std::string> V;
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    for (P.First(); !P.Eof(); P.Next()) V.push_back(P.FieldByName("VALORPARCELA").AsBCD().ComEscala(2).ParaTexto());
    return V;
  };
  const auto ItemComCfop = [&](TCadNotaFiscalServico& Tela, const char* Servico, const char* Preco) {
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", Servico);
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", Preco);
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
  };
  int Dialogos = 0;
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    ItemComCfop(Tela, "S1", "1000,00");
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto("918.50"));
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
    Pagina->PageControl()->SetActivePage(Pagina);
    ASSERT_TRUE(Pagina->Enabled());
    const auto CancelaDialogo = [&](TCustomForm& F) {
      ++Dialogos;
      F.Close();
    };
    Janelas.QuandoAbrir(CancelaDialogo);
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "3");
    EXPECT_EQ(Dialogos, 1);
    TKvClientDataSet& T = Tela.cdsTitulosReceber();
    EXPECT_EQ(T.FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("918.50"));
    EXPECT_EQ(T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 6);
    EXPECT_EQ(Parcelas(Tela), (std::vector<std::string>{"306.17", "306.17", "306.16"}));
    auto* Itens = DriverServico::Procura<TTabSheet>(Tela, "TSItens");
    Itens->PageControl()->SetActivePage(Itens);
    ItemComCfop(Tela, "S2", "200,00");
    EXPECT_EQ(T.FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("1102.20"));
    EXPECT_EQ(Parcelas(Tela), (std::vector<std::string>{"367.40", "367.40", "367.40"}));
    Pagina->PageControl()->SetActivePage(Pagina);
    Janelas.QuandoAbrir(CancelaDialogo);
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "2");
    EXPECT_EQ(Parcelas(Tela), (std::vector<std::string>{"551.10", "551.10"}));
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
  });
  EXPECT_EQ(Dialogos, 2);
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.FK_TIPOPAGAMENTORECEBIMENTO, T.FK_ENTIDADES"
                          " from TITULOPAGARRECEBER T join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"),
            (TLinhas{{"1102.20", "2", "6", "10"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMERODAPARCELA, VALORPARCELA, VALOREMABERTOPARCELA from PARCPAGARRECEBER"
                          " order by NUMERODAPARCELA"),
            (TLinhas{{"1", "551.10", "551.10"}, {"2", "551.10", "551.10"}}));
}

// S1 of 1,000.00 (918.50 after its withholdings) saved with its title in 3
// installments; then the item's price changed to 500,00 (466.75: ISS 10.00,
// PIS 3.25, COFINS 15.00 and CSLL 5.00 withheld, the IR of 7.50 below its
// minimum) and, without saving the item, the client's order typed and the
// title's installments made 2 on the financial tab: 233.38 and the rest
// 233.37. The save asks about the item: "Não" takes back only the item's
// change, and the invoice is saved with S1 at 1,000.00, the order and the
// title in 2 installments following the total back at 918.50, rescaled by
// 918.50 / 466.75: 459.26 (233.38 x 1.96786... = 459.2598) and the rest 459.24.
TEST_F(NotaFiscalServico, NaoDoItemGuardaOTituloDigitadoDepois) {
  TituloDaOperacao(Sessao, "S");
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", "1000,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Financeiro = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
    auto* Itens = DriverServico::Procura<TTabSheet>(Tela, "TSItens");
    Financeiro->PageControl()->SetActivePage(Financeiro);
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "3");
    ASSERT_EQ(Tela.cdsParcelasReceber().RecordCount(), 3);

    Itens->PageControl()->SetActivePage(Itens);
    Clica(Tela, "BtnAlteraItensNota");
    ASSERT_TRUE(Tela.Detalhe("ItensNota")->Barra->EditandoItem());
    DigitaEm(Tela, "DbENValorUnitario", "500,00");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida().FieldByName("VALORUNITARIO").AsBCD(), TDecimal(500, 0));
    const size_t Antes = Roteiro.Textos().size();
    DigitaEm(Tela, "DbECPedidoCliente", "PC-77");
    Financeiro->PageControl()->SetActivePage(Financeiro);
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "2");
    ASSERT_EQ(Tela.cdsParcelasReceber().RecordCount(), 2);
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
    Roteiro.Responde("&Não");
    Clica(Tela, "BtnGrava");
    const std::vector<std::string> Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + 1) << ::testing::PrintToString(Textos);
    EXPECT_EQ(Textos.back(), "As informações de Itens não foram salvas. Deseja salvá-las ?");
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  });
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.VALORUNITARIO, I.VALORTOTAL, N.PEDIDOCLIENTE, N.TOTALNOTASAIDA"
                          " from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"),
            (TLinhas{{"1", "1000.000000", "1000.00", "PC-77", "918.50"}}));
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.QUANTIDADEPARCELAS, P.NUMERODAPARCELA, P.VALORPARCELA"
                          " from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                          " order by P.NUMERODAPARCELA"),
            (TLinhas{{"918.50", "2", "1", "459.26"}, {"918.50", "2", "2", "459.24"}}));
}

// An operation that makes no receivables closes the title's tabs: the
// invoice of S1 is saved without a title.
TEST_F(NotaFiscalServico, OperacaoSemFinanceiroNaoTemTitulo) {
  TituloDaOperacao(Sessao, "N");
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    for (const char* Aba : {"TSFinanceiro", "TSApropClassFinanceira", "TSApropAreas", "TSApropCentroCusto"}) {
      auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, Aba);
      ASSERT_NE(Pagina, nullptr) << Aba;
      EXPECT_FALSE(Pagina->Enabled()) << Aba;
    }
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", "1000,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
    // Browsing again, the tabs open to show a saved invoice's title.
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_TRUE(DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro")->Enabled());
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from TITULOPAGARRECEBER"), "0");
}

// The title's document of a saved invoice changed: its number in 6 digits,
// an RPS without number its RPS number; with no history on the operation
// its history text "TITULO A RECEBER " and the invoice's number.
TEST_F(NotaFiscalServico, DocumentoDoTituloPeloNumeroOuRps) {
  TituloDaOperacao(Sessao, "S");
  const struct {
    int Pk;
    const char *Numero, *Rps, *Documento, *Historico;
  } Casos[] = {{500, "123", "9", "000123", "TITULO A RECEBER 123"},
               {501, "null", "77", "000077", "TITULO A RECEBER "},
               {502, "1234567", "null", "1234567", "TITULO A RECEBER 1234567"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    const std::string Pk = std::to_string(C.Pk);
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, CODIGORPS,"
                    " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values (" +
                        Pk + ", 1, 40, 21, " + C.Numero + ", " + C.Rps + ", 10, current_date, 'N', 'S', 100, 100)",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                    " FK_NATUREZAFISCAL, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (" +
                        Pk + ", " + Pk + ", 1, 51, 'S1', 59, 1, 100, 100)"});
    NaTela(C.Pk, [&](TCadNotaFiscalServico& Tela) {
      ASSERT_EQ(Tela.DataSet().Pk(), C.Pk);
      Clica(Tela, "BtnAltera");
      ASSERT_NE(Tela.Barra().Modo(), 0) << UltimaMensagem();
      auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
      Pagina->PageControl()->SetActivePage(Pagina);
      Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
      DigitaEm(Tela, "DBEDQuantidadeParcelas", "1");
      TKvClientDataSet& T = Tela.cdsTitulosReceber();
      EXPECT_EQ(T.FieldByName("DOCUMENTO").AsString(), C.Documento);
      EXPECT_EQ(T.FieldByName("DESCRICAOHISTORICO").AsString(), C.Historico);
      EXPECT_EQ(T.FieldByName("FK_HISTORICOS").AsInteger(), 0);
      EXPECT_EQ(T.FieldByName("VALORTOTAL").AsBCD(), TDecimal(100, 0));
      EXPECT_EQ(Tela.cdsParcelasReceber().RecordCount(), 1);
    });
  }
}

// Several sellers with their items: ANA (3 %) and CAIO (4.5 %) on S1 of
// 1,000.00, whose product computes commission, and S2 of 200.00, whose
// product does not; a discount of 120.00 spread as 100.00 and 20.00: each
// seller's base 1,000.00 - 100.00 = 900.00, ANA 27.00 and CAIO 40.50, S2
// under neither. Saved, the rows point at the saved S1; S1 deleted, its rows go.
TEST_F(NotaFiscalServico, VendedoresEComissoesDosItens) {
  TituloDaOperacao(Sessao, "N");
  Sessao.Executa({
      "update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'S', CALCULACOMISSAOPORITEM = 'S' where FK_EMPRESAS = 1",
      "update PRODUTOS set CALCULACOMISSAO = 'S' where PK = 51",
      "update PRODUTOS set CALCULACOMISSAO = 'N' where PK = 52",
      "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', 3, 'S', 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS)"
      " values (42, 42, 'CAIO', 4.5, 'S', 1)",
  });
  RecarregaConfiguracaoLoja();
  const auto Mostra = [](TCadNotaFiscalServico& Tela, const char* Aba) {
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  };
  // Each seller: code, base and value, then its item rows (item, base, percentage, value).
  const auto Vendedores = [](TCadNotaFiscalServico& Tela) {
    std::vector<std::string> V;
    TKvClientDataSet& S = Tela.VendedoresNota.Vendedores();
    TKvClientDataSet& L = Tela.cdsItensPorVendedor;
    for (S.First(); !S.Eof(); S.Next()) {
      std::string Linha = S.FieldByName("CODIGOVENDEDOR").AsString() + " " +
                          S.FieldByName("BASECOMISSAO").AsBCD().ComEscala(2).ParaTexto() + " " +
                          S.FieldByName("VALORCOMISSAO").AsBCD().ComEscala(2).ParaTexto() + ":";
      for (L.First(); !L.Eof(); L.Next())
        Linha += " " + L.FieldByName("CODIGOPRODUTO").AsString() + ":" +
                 L.FieldByName("BASECOMISSAO").AsBCD().ComEscala(2).ParaTexto() + ":" +
                 L.FieldByName("PERCENTUALCOMISSAO").AsBCD().ComEscala(2).ParaTexto() + ":" +
                 L.FieldByName("VALORCOMISSAO").AsBCD().ComEscala(2).ParaTexto();
      V.push_back(Linha);
    }
    return V;
  };
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    for (const auto& [Servico, Preco] : {std::pair{"S1", "1000,00"}, std::pair{"S2", "200,00"}}) {
      Clica(Tela, "BtnInclueItensNota");
      DigitaEm(Tela, "DbLCBCodProduto", Servico);
      DigitaEm(Tela, "DBLCBNatureza", "5.933");
      DigitaEm(Tela, "DbENQuantidadeItem", "1");
      DigitaEm(Tela, "DbENValorUnitario", Preco);
      Clica(Tela, "BtnGravaItensNota");
      if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    }
    Mostra(Tela, "TSTotais");
    DigitaEm(Tela, "DBENValorDesconto1", "120,00");
    Mostra(Tela, "TSVendedores");
    for (const char* Codigo : {"40", "42"}) {
      Clica(Tela, "BtnInclueVendedores");
      DigitaEm(Tela, "DBLCFK_VENDEDORVendedores", Codigo);
      Clica(Tela, "BtnGravaVendedores");
      if (Tela.Detalhe("Vendedores")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaVendedores");
    }
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"40 900.00 27.00: S1:900.00:3.00:27.00",
                                                          "42 900.00 40.50: S1:900.00:4.50:40.50"}));
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
  });
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, I.CODIGOPRODUTO, L.VALORCOMISSAO"
                          " from VENDEDORNOTAFISCAL V join ITENSVENDEDORNOTA L on L.FK_VENDEDORNOTAFISCAL = V.PK"
                          " join ITENSNOTAFISCALSAIDA I on I.PK = L.FK_ITENSNOTAFISCALSAIDA order by V.FK_VENDEDOR"),
            (TLinhas{{"40", "900.00", "27.00", "S1", "27.00"}, {"42", "900.00", "40.50", "S1", "40.50"}}));
  const std::string Nota = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  NaTela(std::stoi(Nota), [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_NE(Tela.Barra().Modo(), 0) << UltimaMensagem();
    Mostra(Tela, "TSItens");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida();
    ASSERT_TRUE(I.Locate("CODIGOPRODUTO", {TValor::Texto("S1")}, 0));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclueItensNota");
    EXPECT_EQ(Vendedores(Tela), (std::vector<std::string>{"40 0.00 0.00:", "42 0.00 0.00:"}));
  });
}

// One seller, on "Totais": client 10's seller CAIO (4.5 %) comes with the
// client when the store sets AtribuiVendedorDoCliente; S1 of 1,000.00 earns
// 45.00 and S2 of 200.00, whose product computes none, nothing; its
// percentage typed as 2: 20.00, saved.
TEST_F(NotaFiscalServico, VendedorUnicoDoCliente) {
  TituloDaOperacao(Sessao, "N");
  Sessao.Executa({
      "update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N' where FK_EMPRESAS = 1",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, ATRIBUIVENDEDORDOCLIENTE) values (901, 1, 'S')"
      " matching (FK_EMPRESAS)",
      "update PRODUTOS set CALCULACOMISSAO = 'S' where PK = 51",
      "update PRODUTOS set CALCULACOMISSAO = 'N' where PK = 52",
      "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS)"
      " values (42, 42, 'CAIO', 4.5, 'S', 1)",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 10, 42)",
  });
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    auto* Aba = DriverServico::Procura<TTabSheet>(Tela, "TSVendedores");
    EXPECT_TRUE(Aba == nullptr || !Aba->TabVisible());
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    TKvClientDataSet& V = Tela.VendedoresNota.Vendedores();
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 42);
    for (const auto& [Servico, Preco] : {std::pair{"S1", "1000,00"}, std::pair{"S2", "200,00"}}) {
      Clica(Tela, "BtnInclueItensNota");
      DigitaEm(Tela, "DbLCBCodProduto", Servico);
      DigitaEm(Tela, "DBLCBNatureza", "5.933");
      DigitaEm(Tela, "DbENQuantidadeItem", "1");
      DigitaEm(Tela, "DbENValorUnitario", Preco);
      Clica(Tela, "BtnGravaItensNota");
      if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    }
    EXPECT_EQ(V.FieldByName("BASECOMISSAO").AsBCD(), TDecimal(1000, 0));
    EXPECT_EQ(V.FieldByName("VALORCOMISSAO").AsBCD(), TDecimal(45, 0));
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSTotais");
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DBEDPercentualComissaoUnico", "2");
    EXPECT_EQ(V.FieldByName("VALORCOMISSAO").AsBCD(), TDecimal(20, 0));
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
  });
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR, PERCENTUALCOMISSAO, BASECOMISSAO, VALORCOMISSAO from VENDEDORNOTAFISCAL"),
            (TLinhas{{"42", "2.0000", "1000.00", "20.00"}}));
}

// The title of 918.50 (S1 of 1,000.00 less its retentions) in one
// installment, its financial classes required: the save refused without a
// line; a line of class 73 at 60 % is worth 551.10 (918.50 x 0.6) and the
// next proposes the rest, 367.40 and 40 %; with the first line alone the
// save is refused for the total.
TEST_F(NotaFiscalServico, ApropriacoesDoTitulo) {
  TituloDaOperacao(Sessao, "S");
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', APROPCLASSFINANOBRIGATORIO = 'S'",
                  "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
                  " values (73, 1, '0102003', 'SERVICOS')"});
  RecarregaConfiguracaoLoja();
  const auto Mostra = [](TCadNotaFiscalServico& Tela, const char* Aba) {
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  };
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", "1000,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    Mostra(Tela, "TSFinanceiro");
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "1");
    ASSERT_EQ(Tela.cdsTitulosReceber().FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("918.50"));
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(UltimaMensagem(), "Apropriações em Classificações Financeiras obrigatórias");
    Mostra(Tela, "TSApropClassFinanceira");
    TKvClientDataSet& C = Tela.Apropriacoes.Linhas("ApropriacaoClassFinanceira");
    Clica(Tela, "BtnInclueApropriacaoClassFinanceira");
    EXPECT_EQ(C.FieldByName("VALOR").AsBCD().ComEscala(2), TDecimal::DeTexto("918.50"));
    DigitaEm(Tela, "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira", "0102003");
    EXPECT_EQ(C.FieldByName("FK_CLASSFINANCEIRA").AsInteger(), 73);
    DigitaEm(Tela, "DBEDPERCENTUALApropriacaoClassFinanceira", "60");
    EXPECT_EQ(C.FieldByName("VALOR").AsBCD().ComEscala(2), TDecimal::DeTexto("551.10"));
    Clica(Tela, "BtnGravaApropriacaoClassFinanceira");
    // The next line started by the save proposes the rest.
    if (!Tela.Detalhe("ApropriacaoClassFinanceira")->Barra->EditandoItem())
      Clica(Tela, "BtnInclueApropriacaoClassFinanceira");
    EXPECT_EQ(C.FieldByName("VALOR").AsBCD().ComEscala(2), TDecimal::DeTexto("367.40"));
    EXPECT_EQ(C.FieldByName("PERCENTUAL").AsBCD().ComEscala(2), TDecimal(40, 0));
    Clica(Tela, "BtnCancelaApropriacaoClassFinanceira");
    ASSERT_EQ(C.RecordCount(), 1);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(UltimaMensagem(), "Total de Apropriações em Classificações Financeiras diferente do valor do Título");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0");
}

// S1 of 300.00: ISS 2 % 6.00, PIS 1.95, COFINS 9.00 and CSLL 3.00 withheld
// (13.95, above 10.00), IR 4.50 not (10.00 or less): a title of 280.05 in
// one installment, its one class line proposed with the whole title, saves
// with no message.
TEST_F(NotaFiscalServico, TituloApropriadoPorInteiroGrava) {
  TituloDaOperacao(Sessao, "S");
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', APROPCLASSFINANOBRIGATORIO = 'S'",
                  "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
                  " values (73, 1, '0102003', 'SERVICOS')"});
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", "300,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Financeiro = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
    Financeiro->PageControl()->SetActivePage(Financeiro);
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "1");
    ASSERT_EQ(Tela.cdsTitulosReceber().FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("280.05"));
    auto* Classes = DriverServico::Procura<TTabSheet>(Tela, "TSApropClassFinanceira");
    Classes->PageControl()->SetActivePage(Classes);
    Clica(Tela, "BtnInclueApropriacaoClassFinanceira");
    DigitaEm(Tela, "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira", "0102003");
    Clica(Tela, "BtnGravaApropriacaoClassFinanceira");
    if (Tela.Detalhe("ApropriacaoClassFinanceira")->Barra->EditandoItem())
      Clica(Tela, "BtnCancelaApropriacaoClassFinanceira");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
  });
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, A.FK_CLASSFINANCEIRA, A.VALOR from TITULOPAGARRECEBER T"
                          " join APROPRIACAOCLASSFINANCEIRA A on A.FK_TITULOPAGARRECEBER = T.PK"),
            (TLinhas{{"280.05", "73", "280.05"}}));
}

// "Gera Nota" on the saved invoice 500 of series 40: "Duplica Nota" opens the
// copy's dialog with the series and the invoice, its answer 0 leaving the
// form there and a key moving it to that invoice; "Locação" opens the rental
// billing for one period, "Pré Nota" its routine.
TEST_F(NotaFiscalServico, GeraNotaAbreCadaOrigem) {
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values"
                  " (500, 1, 40, 21, 5, 10, current_date, 'T', 'S', 100, 100)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, NOTASERVICO, VALORSERVICO, TOTALNOTASAIDA) values"
                  " (501, 1, 40, 21, 6, 10, current_date, 'N', 'S', 100, 100)"});
  std::vector<std::string> Abertas;
  int Resposta = 0;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Linha = Rotina;
    for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Linha);
    return Resposta;
  });
  NaTela(500, [&](TCadNotaFiscalServico& Tela) {
    const auto Escolhe = [&](const char* Item) {
      Clica(Tela, "BtnGeraNota");
      EXPECT_TRUE(DriverServico::EscolheMenu(Tela, Item)) << Item;
    };
    Escolhe("imDuplicaNota");
    EXPECT_EQ(Tela.DataSet().Pk(), 500);
    Resposta = 501;
    Escolhe("imDuplicaNota");
    EXPECT_EQ(Tela.DataSet().Pk(), 501);
    Resposta = 0;
    for (const char* Item : {"imLocacao", "imPreNota"}) Escolhe(Item);
    EXPECT_EQ(Tela.DataSet().Pk(), 501);
  });
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreSelDuplicaNFSaida 40 500", "AbreSelDuplicaNFSaida 40 500",
                                               "AbreFaturaPeriodosLocacao 1", "AbreSelPreNotaFaturamento"}));
}

// S1 of 1,000.00 without CFOP bills no receivable: what is financed is 918.50
// - 1,000.00 = -81.50, less than nothing, and the count typed makes no title.
TEST_F(NotaFiscalServico, ItemQueNaoFaturaNaoFazTitulo) {
  TituloDaOperacao(Sessao, "S");
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Item(Tela, "S1", "1000,00", false);
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    ASSERT_EQ(Tela.DataSet().FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto("918.50"));
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
    Pagina->PageControl()->SetActivePage(Pagina);
    const size_t Mostrados = Janelas.Mostrados().size();
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "3");
    EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
    EXPECT_TRUE(Tela.cdsTitulosReceber().IsEmpty());
  });
}

// Over the server by TCP: S1 of 1,000.00 for the company client, whose seller
// CAIO (4.5 %) comes with it, 918.50 after its withholdings in 3 installments
// (306.17, 306.17 and the rest 306.16), saved with the title, its
// installments and the seller's commission of 45.00 on 1,000.00.
TEST_F(NotaFiscalServicoPeloServidor, TituloEVendedorGravadosPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  TituloDaOperacao(Sessao, "S");
  Sessao.Executa({
      "update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N' where FK_EMPRESAS = 1",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, ATRIBUIVENDEDORDOCLIENTE) values (901, 1, 'S')"
      " matching (FK_EMPRESAS)",
      "update PRODUTOS set CALCULACOMISSAO = 'S' where PK = 51",
      "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS)"
      " values (42, 42, 'CAIO', 4.5, 'S', 1)",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 10, 42)",
  });
  RecarregaConfiguracaoLoja();
  NaTela(0, [&](TCadNotaFiscalServico& Tela) {
    Clica(Tela, "BtnInclue");
    DigitaEm(Tela, "DbLCBCliente", "10");
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S1");
    DigitaEm(Tela, "DBLCBNatureza", "5.933");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    DigitaEm(Tela, "DbENValorUnitario", "1000,00");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.Detalhe("ItensNota")->Barra->EditandoItem()) Clica(Tela, "BtnCancelaItensNota");
    auto* Pagina = DriverServico::Procura<TTabSheet>(Tela, "TSFinanceiro");
    Pagina->PageControl()->SetActivePage(Pagina);
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    DigitaEm(Tela, "DBEDQuantidadeParcelas", "3");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
  });
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, P.NUMERODAPARCELA, P.VALORPARCELA from TITULOPAGARRECEBER T"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK order by P.NUMERODAPARCELA"),
            (TLinhas{{"918.50", "1", "306.17"}, {"918.50", "2", "306.17"}, {"918.50", "3", "306.16"}}));
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, T.VALORTOTAL from VENDEDORNOTAFISCAL V"
                          " join TITULOPAGARRECEBER T on T.PK = V.FK_TITULOPAGARRECEBER"),
            (TLinhas{{"42", "1000.00", "45.00", "918.50"}}));
}
