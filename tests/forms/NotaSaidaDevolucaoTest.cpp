// The return of incoming invoices in the invoice form, headless over a test
// server and driven by clicks and keys: a return operation typed on a new
// invoice opens the return selection, whose marked items become the invoice's
// items tied to the items they give back, with the incoming invoice's
// reference and, for a customer abroad, its export key.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelDevolucaoNSEntrada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNotaDevolucao = TDriverSemJanela;

// Supplier 10; return operation 40 (nature 60, 5.202); series 30; products
// 1 and 2. Incoming invoice 3 (number 503, with its access key): item 301
// of 10 (taxable 20) with 4 already given back, item 302 of 5; invoice 4
// (number 504, no key): item 401 of 2.
class NotaSaidaDevolucao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
        " values (10, 10, 'FORNECEDOR', 'S', 1, 1)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.202', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (40, 40, 'DEVOLUCAO', 'S', 1, 1, 4, 'F', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (1, 'P1', 'PARAFUSO', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 1, 'P2', 'PORCA', 'S')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA,"
        " MODELONOTAFISCAL, CHAVENFE) values (3, 1, 10, 503, 150, '1', '55', '3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA, QUANTIDADETRIBUTAVEL, VALORUNITARIOTRIBUTAVEL)"
        " values (301, 3, 1, 1, 'PARAFUSO', 10, 10, 5, 20, 5)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA) values (302, 3, 2, 2, 'PORCA', 5, 10, 5)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (4, 1, 10, 504)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM, VALORUNITARIO,"
        " FK_UNIDADEMEDIDA) values (401, 4, 1, 1, 2, 10, 5)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (9, 1, 9)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (901, 9, 4)",
        "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (1, 301, 901, 4)",
    });
    Sessao.Executa({"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverNotaDevolucao::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverNotaDevolucao::Digita(Codigo);
    DriverNotaDevolucao::Pressiona(Teclas::VK_TAB);
  }
  static TKvDbLookupComboBox& Lookup(TCadNotaFiscalSaida& T, const char* Nome) {
    return *dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome));
  }
  // Each item as "grade quantity unit value | incoming item and quantity | export keys".
  static std::vector<std::string> Itens(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    for (I.First(); !I.Eof(); I.Next()) {
      std::string L = I.FieldByName("FK_GRADEPRODUTOS").AsString() + " " + I.FieldByName("QUANTIDADEITEM").AsString() +
                      " " + I.FieldByName("VALORUNITARIOBRUTO").AsString() + " |";
      for (TKvClientDataSet& D = T.cdsItensDevolvidos, *P = &D; P; P = nullptr)
        for (D.First(); !D.Eof(); D.Next())
          L += " " + D.FieldByName("FK_ITENSNOTAENTRADA").AsString() + "x" + D.FieldByName("QUANTIDADE").AsString();
      L += " |";
      TKvClientDataSet& X = T.cdsItensNotaExportacao;
      for (X.First(); !X.Eof(); X.Next()) L += " " + X.FieldByName("CHAVENFE").AsString();
      Linhas.push_back(L);
    }
    return Linhas;
  }
  static std::vector<std::string> Referencias(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& R = T.cdsNFsRefManual();
    for (R.First(); !R.Eof(); R.Next())
      Linhas.push_back(R.FieldByName("NUMERONOTA").AsString() + " " + R.FieldByName("SERIENF").AsString() + " " +
                       R.FieldByName("MODELONF").AsString() + " " + R.FieldByName("VALORTOTALNOTA").AsString() + " " +
                       R.FieldByName("CHAVENFE").AsString());
    return Linhas;
  }
  // A new invoice whose operation 40 is typed; the return selection that
  // opens then does Acao.
  void NovaDevolucao(const std::function<void(TSelDevolucaoNSEntrada&)>& Acao,
                     const std::function<void(TCadNotaFiscalSaida&)>& Confere) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      DriverNotaDevolucao::Clica(*T.Barra().BotaoInclue());
      ASSERT_EQ(T.Barra().Modo(), 1);
      Janelas.QuandoAbrir([&](TCustomForm& D) { Acao(dynamic_cast<TSelDevolucaoNSEntrada&>(D)); });
      Digita(Lookup(T, "DbLCBOpNotaFiscal"), "40");
      Confere(T);
      Roteiro.Responde("Sim");
      DriverNotaDevolucao::Clica(*T.Barra().BotaoCancela());
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    ASSERT_TRUE(Abriu);
  }
  // Supplier 10 and its invoice 503 on a line, items marked with what is left.
  static void IncluiNota503(TSelDevolucaoNSEntrada& F) {
    Digita(*F.DBLCBEntidade, "10");
    DriverNotaDevolucao::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "503");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The items left to return become the invoice's items at the incoming
// values, each tied to its incoming item; the incoming invoice referenced
// once with its key; the supplier taken and closed to typing. A supplier
// abroad gives each item an export row with the key; at home none. Invoice
// 504, without a key, is referenced by none and gives no export row.
TEST_F(NotaSaidaDevolucao, ItensDaSelecaoDeDevolucao) {
  const std::string Chave = "3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031";
  const struct {
    int Pais;
    std::string Exportacao;
  } Casos[] = {{1, ""}, {2, " " + Chave}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pais);
    Sessao.Executa({"update ENTIDADES set FK_PAISES = " + std::to_string(C.Pais) + " where PK = 10"});
    NovaDevolucao(
        [](TSelDevolucaoNSEntrada& F) {
          IncluiNota503(F);
          DriverNotaDevolucao::Clica(*F.BtnGravaNota);
          DriverNotaDevolucao::Clica(*F.BtnInclueNota);
          Digita(*F.DbLCBNota, "504");
          DriverNotaDevolucao::Clica(*F.BtnGravaNota);
          DriverNotaDevolucao::Clica(*F.BtnConfirma);
        },
        [&](TCadNotaFiscalSaida& T) {
          EXPECT_EQ(Itens(T), (std::vector<std::string>{"1 6 10 | 301x6 |" + C.Exportacao,
                                                        "2 5 10 | 302x5 |" + C.Exportacao, "1 2 10 | 401x2 |"}));
          EXPECT_EQ(Referencias(T), (std::vector<std::string>{"503 1 55 150 " + Chave}));
          EXPECT_EQ(T.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 10);
          EXPECT_TRUE(Lookup(T, "DbLCBCliente").ReadOnly());
          EXPECT_EQ(T.DataSet().FieldByName("TOTALMERCADORIAS").AsFloat(), 130);
        });
  }
}

// A confirmed selection with every item unmarked: no item, no title, and
// the customer lookup open to typing; on an invoice whose items a first
// selection built, run again as the operation's exit runs it, it deletes them.
TEST_F(NotaSaidaDevolucao, SelecaoVaziaConfirmada) {
  const auto Vazia = [](TSelDevolucaoNSEntrada& F) {
    IncluiNota503(F);
    DriverNotaDevolucao::Clica(*F.DBGItens);
    DriverNotaDevolucao::Pressiona(109);  // the keypad's -
    DriverNotaDevolucao::Clica(*F.BtnGravaNota);
    DriverNotaDevolucao::Clica(*F.BtnConfirma);
  };
  const auto ConfereVazia = [](TCadNotaFiscalSaida& T) {
    EXPECT_TRUE(T.cdsItensNotaFiscalSaida.IsEmpty());
    EXPECT_TRUE(T.cdsTitulosReceber().IsEmpty());
    EXPECT_TRUE(T.cdsItensNotasEntrada().IsEmpty());
    EXPECT_FALSE(Lookup(T, "DbLCBCliente").ReadOnly());
  };
  NovaDevolucao(Vazia, ConfereVazia);
  NovaDevolucao(
      [](TSelDevolucaoNSEntrada& F) {
        IncluiNota503(F);
        DriverNotaDevolucao::Clica(*F.BtnGravaNota);
        DriverNotaDevolucao::Clica(*F.BtnConfirma);
      },
      [&](TCadNotaFiscalSaida& T) {
        ASSERT_EQ(T.cdsItensNotaFiscalSaida.RecordCount(), 2);
        EXPECT_TRUE(Lookup(T, "DbLCBCliente").ReadOnly());
        Janelas.QuandoAbrir([&](TCustomForm& D) { Vazia(dynamic_cast<TSelDevolucaoNSEntrada&>(D)); });
        T.SelecionaItensDevolucao();
        ConfereVazia(T);
      });
}

// The items built from selection rows as the generation dialog writes
// them: each incoming invoice adds its volumes and weights once and joins its
// volume kind with ", "; one without an access key is not referenced.
TEST_F(NotaSaidaDevolucao, VolumesEPesosPorNotaDeEntrada) {
  struct TLinha {
    int Nota, Item, Volumes;
    double Bruto, Liquido;
    const char* Especie;
    const char* Chave;
  };
  const struct {
    const char* Caso;
    std::vector<TLinha> Linhas;
    std::string Volumes, Especie;
    size_t Referencias;
  } Casos[] = {
      {"dois itens de uma nota", {{3, 301, 3, 10, 9, "CX", "1"}, {3, 302, 3, 10, 9, "CX", "1"}}, "3 10 9", "CX", 1},
      {"duas notas", {{3, 301, 3, 10, 9, "CX", "1"}, {4, 401, 2, 5, 4, "FD", ""}}, "5 15 13", "CX, FD", 1},
      {"nota sem chave", {{4, 401, 2, 5, 4, "FD", ""}}, "2 5 4", "FD", 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      DriverNotaDevolucao::Clica(*T.Barra().BotaoInclue());
      ASSERT_EQ(T.Barra().Modo(), 1);
      TKvClientDataSet& S = T.cdsItensNotasEntrada();
      RecriaCdsMemoria(S);
      for (const TLinha& L : C.Linhas) {
        S.Append();
        S.FieldByName("CalcPkNotaEntrada").SetAsInteger(L.Nota);
        S.FieldByName("CalcPkItensNota").SetAsInteger(L.Item);
        S.FieldByName("CalcCodigoNota").SetAsInteger(500 + L.Nota);
        S.FieldByName("CalcChaveNFe").SetAsString(*L.Chave ? "3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031" : "");
        S.FieldByName("CalcTotalVolumes").SetAsInteger(L.Volumes);
        S.FieldByName("CalcPesoBruto").SetAsFloat(L.Bruto);
        S.FieldByName("CalcPesoLiquido").SetAsFloat(L.Liquido);
        S.FieldByName("CalcEspecieVolume").SetAsString(L.Especie);
        S.FieldByName("CalcFK_GradeProduto").SetAsInteger(1);
        S.FieldByName("CalcQuantidade").SetAsFloat(1);
        S.FieldByName("CalcValorUnitario").SetAsFloat(10);
        S.Post();
      }
      T.GeraItensPelasNotasEntrada();
      TKvClientDataSet& N = T.DataSet();
      EXPECT_EQ(N.FieldByName("TOTALVOLUMES").AsString() + " " + N.FieldByName("TOTALPESOBRUTO").AsString() + " " +
                    N.FieldByName("TOTALPESOLIQUIDO").AsString(),
                C.Volumes);
      EXPECT_EQ(N.FieldByName("ESPECIECOMPLEMENTO").AsString(), C.Especie);
      EXPECT_EQ(T.cdsItensNotaFiscalSaida.RecordCount(), static_cast<int>(C.Linhas.size()));
      EXPECT_EQ(Referencias(T).size(), C.Referencias);
      Roteiro.Responde("Sim");
      DriverNotaDevolucao::Clica(*T.Barra().BotaoCancela());
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    ASSERT_TRUE(Abriu);
  }
}

}  // namespace
