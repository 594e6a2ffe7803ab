// The package labels of a production order over a real database, driven
// headless: a row per origin of the order, each row's labels kept apart,
// the labels marking a row makes (one per unit or one of the order's
// quantity), a label copied, and what the label generator prints on a text
// layout of the production-order kind.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "Relatorios.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/EmissaoEtiquetasOrdemProducao.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfiguracaoEtiquetaTeste.h"
#include "tests/forms/EtiquetaOrdemProducaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEtqOrdem = TDriverSemJanela;

// A text expression of the thermal layout 83 at the dots.
std::string CampoTermicoOrdem(int Pk, int Linha, const char* Expressao) {
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, EXPRESSAO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA,"
         " COMPRIMENTO, ROTACAO, FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL)"
         " values (" +
         std::to_string(Pk) + ", 83, " + std::to_string(Linha) + ", 15, '" + Expressao +
         "', 1, 0, 0, 0, 0, 'N', 'N', 'N', 0, 0, 0, 2, 0, 'N', 0, 0, 'N')";
}

// Order 71 (code 710) of 12 units of P01 from two origins: a delivery of
// ANA's sales order 3 and BIA by hand; order 72 (code 720) of 5 units
// without origins. The text layout 73 (type 3) prints the order's code, the
// label's number and count, quantity, weights, date, remark and package
// code on one line.
class EtiquetasOrdemProducao : public ::testing::Test {
protected:
  explicit EtiquetasOrdemProducao(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9011, 1, 9011, 'BIA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'UM', 'S')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (60, 1, 9010, 3, 1, '2026-03-01')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
        " values (61, 60, 1, 31, 8)",
        "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA) values (62, 61, '2026-03-20')",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
        " FK_STATUSORDEMPRODUCAO) values (71, 1, 710, '2026-03-02', 31, 'UM', 12, 1)",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
        " FK_STATUSORDEMPRODUCAO) values (72, 1, 720, '2026-03-03', 31, 'UM', 5, 1)",
        "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (81, 71, 62, 8)",
        "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (82, 71, 9011, 4)",
        TipoEtiquetaOrdemProducao(),
        ConfiguracaoEtq(73, 3, 1, 1, 90),
        CampoEtqOrdem(73, 731, 0, "CODIGO", 3, 0),
        CampoEtqOrdem(73, 732, 5, "NUMERODAETIQUETA", 3, 0),
        CampoEtqOrdem(73, 733, 10, "NUMEROTOTALETIQUETAS", 3, 0),
        CampoEtqOrdem(73, 734, 15, "QUANTIDADENAETIQUETA", 3, 0),
        CampoEtqOrdem(73, 735, 20, "PESOBRUTOETIQUETA", 3, 3),
        CampoEtqOrdem(73, 736, 30, "PESOLIQUIDOETIQUETA", 3, 3),
        CampoEtqOrdem(73, 737, 40, "DATAETIQUETA", 0, 0),
        "update CAMPOSETIQUETA set ANO4DIGITOS = 'S' where PK = 737",
        CampoEtqOrdem(73, 738, 51, "OBSERVACAOETIQUETA", 0, 0),
        CampoEtqOrdem(73, 739, 58, "CODIGOEMBALAGEM", 0, 0),
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
    });
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    Ini.WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    Ini.WriteString("FilasImpressao", "Etiquetas", Amb.Filas / "fila|EPSON LX-300");
    RecarregaConfiguracaoLoja();
  }
  void PorUnidade(bool Sim) {
    Sessao.Executa({std::string("update CONFIGURACAOGERAL set CRIAETIQUETASPELAQTDE = '") + (Sim ? "S" : "N") + "'"});
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverEtqOrdem::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverEtqOrdem::Clica(*B);
  }
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    Tela.FocusControl(C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
      Edit->SelectAll();
    DriverEtqOrdem::Digita(Texto);
    DriverEtqOrdem::Pressiona(Teclas::VK_TAB);
  }
  // The current row's labels as "number:quantity", in order.
  static std::string Etiquetas(TEmissaoEtiquetasOrdemProducao& F) {
    TKvClientDataSet& E = F.cdsEtiquetas;
    std::string R;
    for (E.First(); !E.Eof(); E.Next())
      R += (R.empty() ? "" : " ") + E.FieldByName("NumeroDaEtiqueta").AsString() + ":" +
           E.FieldByName("QuantidadeNaEtiqueta").AsString();
    return R;
  }
  // The row of that position, reached by keys on the grid.
  static void Linha(TEmissaoEtiquetasOrdemProducao& F, int Posicao) {
    F.FocusControl(F.DBGItens);
    DriverEtqOrdem::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Posicao; ++I) DriverEtqOrdem::Pressiona(Teclas::VK_DOWN);
    EXPECT_EQ(F.cdsItens.FieldByName("CodItem").AsInteger(), Posicao);
  }
  // The dialog opened on the order (the lookup preset), searched with layout 73.
  std::unique_ptr<TEmissaoEtiquetasOrdemProducao> DaOrdem(int Pk) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasOrdemProducao").Fabrica(nullptr));
    auto* F = dynamic_cast<TEmissaoEtiquetasOrdemProducao*>(Tela.release());
    F->OrdemInicial = Pk;
    EXPECT_TRUE(F->Abre(0));
    F->Show();
    EXPECT_EQ(F->Caption(), "Emissão de Etiquetas de Ordem de Producao");
    EXPECT_EQ(F->DataSet().FieldByName("FK_OrdemProducao").AsInteger(), Pk);
    Digita(*F, "DbLCBConfiguracaoEtiquetas", "73");
    Clica(*F, "BtnConfirma");
    EXPECT_TRUE(F->cdsItens.Active());
    return std::unique_ptr<TEmissaoEtiquetasOrdemProducao>(F);
  }
  // Each save starts the next insert, which is cancelled.
  static void GravaEtiqueta(TEmissaoEtiquetasOrdemProducao& F) {
    Clica(F, "BtnGravaEtiquetas");
    if (F.cdsEtiquetas.State() == TDataSetState::dsInsert) Clica(F, "BtnCancelaEtiquetas");
  }
  static std::vector<std::string> LinhasDaOrdem(const std::string& Job) {
    std::vector<std::string> Linhas;
    std::istringstream In(Job);
    for (std::string L; std::getline(In, L, '\n');) {
      while (!L.empty() && (L.back() == ' ' || L.back() == '\r')) L.pop_back();
      if (const size_t P = L.find("7"); P != std::string::npos) Linhas.push_back(L.substr(P));
    }
    return Linhas;
  }

  // Order 72's row marked on Eltron layout 83, its two labels typed and printed; the job compared byte for byte.
  void ImprimeNaTermica() {
    Sessao.Executa({ConfiguracaoEtq(83, 3, 3, 184, 400), CampoTermicoOrdem(831, 10, "CODIGOTEXTO"),
                    CampoTermicoOrdem(832, 40, "CODIGOEMBALAGEM"), CampoTermicoOrdem(833, 70, "OBSERVACAOETIQUETA")});
    PorUnidade(false);
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasOrdemProducao").Fabrica(nullptr));
    auto& F = dynamic_cast<TEmissaoEtiquetasOrdemProducao&>(*Tela);
    F.OrdemInicial = 72;
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    Digita(F, "DbLCBConfiguracaoEtiquetas", "83");
    Clica(F, "BtnConfirma");
    Linha(F, 1);
    DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
    Clica(F, "BtnAlteraEtiquetas");
    Digita(F, "DBECodigoEmbalagem", "CX-1");
    Digita(F, "DBEObservacaoEtiqueta", "FRAGIL");
    GravaEtiqueta(F);
    Clica(F, "BtnInclueEtiquetas");
    Digita(F, "DBECodigoEmbalagem", "CX-2");
    GravaEtiqueta(F);
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtqOrdem::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Amb.Configura([](TLibConfigImpressao&) {});
    Clica(F, "BtnImprime");
    EXPECT_TRUE(Amb.Mensagens().empty());
    const std::string Faixa = "\r\nN\r\nJF\r\nD7\r\nS2\r\nQ184,0\r\nA015,10,0,2,1,1,N,\"720\"\r\n";
    EXPECT_EQ(Amb.Filas.Trabalho(1), Faixa + "A015,40,0,2,1,1,N,\"CX-1\"\r\nA015,70,0,2,1,1,N,\"FRAGIL\"\r\nP1\r\n" +
                                         Faixa + "A015,40,0,2,1,1,N,\"CX-2\"\r\nA015,70,0,2,1,1,N,\"\"\r\nP1\r\n");
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// A row per origin with its customer, sales order and date; marking the
// first makes labels 1 to 12 of one unit, the second has none until it is
// marked and then its own 1 to 12; unmarking the first drops only its labels.
TEST_F(EtiquetasOrdemProducao, EtiquetasPorUnidadeEmCadaOrigem) {
  auto F = DaOrdem(71);
  ASSERT_EQ(F->cdsItens.RecordCount(), 2);
  Linha(*F, 1);
  EXPECT_EQ(F->cdsItens.FieldByName("NomeCliente").AsString(), "ANA");
  EXPECT_EQ(F->cdsItens.FieldByName("NumeroPedidoVenda").AsInteger(), 3);
  DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
  EXPECT_TRUE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "1:1 2:1 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 11:1 12:1");
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 12);
  Linha(*F, 2);
  EXPECT_EQ(F->cdsItens.FieldByName("NomeCliente").AsString(), "");
  EXPECT_EQ(Etiquetas(*F), "");
  DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(F->TotalEtiquetas(), 12);
  Linha(*F, 1);
  DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
  EXPECT_FALSE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "");
  Linha(*F, 2);
  EXPECT_EQ(F->TotalEtiquetas(), 12);
}

// Without it one label holds the order's 5; a label added takes what is
// left (0) with no weights; label 3 of 5 with its weights, remark and
// package code copied five times makes 6 to 10 like it.
TEST_F(EtiquetasOrdemProducao, UmaEtiquetaECopia) {
  PorUnidade(false);
  auto F = DaOrdem(72);
  ASSERT_EQ(F->cdsItens.RecordCount(), 1);
  Linha(*F, 1);
  DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(Etiquetas(*F), "1:5");
  for (int I = 0; I < 4; ++I) {
    Clica(*F, "BtnInclueEtiquetas");
    GravaEtiqueta(*F);
  }
  EXPECT_EQ(Etiquetas(*F), "1:5 2:0 3:0 4:0 5:0");
  EXPECT_TRUE(F->cdsEtiquetas.FieldByName("PesoBrutoEtiqueta").AsBCD().EhZero());
  F->FocusControl(F->DBGEtiquetas);
  DriverEtqOrdem::Pressiona(Teclas::VK_HOME);
  DriverEtqOrdem::Pressiona(Teclas::VK_DOWN);
  DriverEtqOrdem::Pressiona(Teclas::VK_DOWN);
  Clica(*F, "BtnAlteraEtiquetas");
  Digita(*F, "DBEQuantidadeNaEtiqueta", "2");
  Digita(*F, "DBEPesoBrutoEtiqueta", "2,5");
  Digita(*F, "DBEObservacaoEtiqueta", "FRAGIL");
  Digita(*F, "DBECodigoEmbalagem", "CX-3");
  GravaEtiqueta(*F);
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TAlteraValor&>(Form);
    EXPECT_EQ(D.Caption(), "Qtde Etiquetas a Criar");
    DriverEtqOrdem::Digita("5");
    DriverEtqOrdem::Clica(*D.BtnConfirma);
  });
  Clica(*F, "BtnCopiaEtiqueta");
  EXPECT_EQ(Etiquetas(*F), "1:5 2:0 3:2 4:0 5:0 6:2 7:2 8:2 9:2 10:2");
  TKvClientDataSet& E = F->cdsEtiquetas;
  for (E.First(); !E.Eof(); E.Next()) {
    if (E.FieldByName("NumeroDaEtiqueta").AsInteger() < 6) continue;
    SCOPED_TRACE(E.FieldByName("NumeroDaEtiqueta").AsString());
    EXPECT_EQ(E.FieldByName("PesoBrutoEtiqueta").AsBCD(), TDecimal::DeTexto("2.5"));
    EXPECT_EQ(E.FieldByName("ObservacaoEtiqueta").AsString(), "FRAGIL");
    EXPECT_EQ(E.FieldByName("CodigoEmbalagem").AsString(), "CX-3");
  }
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 10);
}

// One label of the 5 typed with its weights, remark, package code and
// date goes to the generator under the order's key in "CodItem;
// NumeroDaEtiqueta" order and prints on the sheet's first line.
TEST_F(EtiquetasOrdemProducao, EtiquetaImpressaComSeusCampos) {
  PorUnidade(false);
  auto F = DaOrdem(72);
  Linha(*F, 1);
  DriverEtqOrdem::Pressiona(Teclas::VK_SPACE);
  Clica(*F, "BtnAlteraEtiquetas");
  Digita(*F, "DBEPesoBrutoEtiqueta", "2,5");
  Digita(*F, "DBEPesoLiquidoEtiqueta", "2");
  Digita(*F, "DBEObservacaoEtiqueta", "FRAGIL");
  Digita(*F, "DBECodigoEmbalagem", "CX-1");
  Digita(*F, "DBEDataEtiqueta", "200326");
  GravaEtiqueta(*F);
  EXPECT_EQ(F->EdSaltar->LeAsInteger(), 0);
  Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtqOrdem::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Amb.Configura([](TLibConfigImpressao&) {});
  Clica(*F, "BtnImprime");
  EXPECT_TRUE(Amb.Mensagens().empty());
  EXPECT_EQ(ObtemGeradorEtiquetas().CamposOrdenacao, "CodItem;NumeroDaEtiqueta");
  const std::string Job = Amb.Filas.Trabalho(1);
  const std::vector<std::string> Linhas = LinhasDaOrdem(Job);
  ASSERT_EQ(Linhas.size(), 1u) << Job;
  EXPECT_EQ(Linhas[0], "720    1    1    5    2,500     2,000   20/03/2026 FRAGIL CX-1") << Job;
}

// On an Eltron layout each label of order 72's row is a strip of its
// order's code and the label's package code and remark, in label order.
TEST_F(EtiquetasOrdemProducao, EtiquetasNaTermica) { ImprimeNaTermica(); }

// The same labels through the application server over 127.0.0.1.
class EtiquetasOrdemProducaoTcp : public EtiquetasOrdemProducao {
protected:
  EtiquetasOrdemProducaoTcp() : EtiquetasOrdemProducao(TTransporte::Tcp) {}
};

TEST_F(EtiquetasOrdemProducaoTcp, EtiquetasNaTermicaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ImprimeNaTermica();
}

}  // namespace
