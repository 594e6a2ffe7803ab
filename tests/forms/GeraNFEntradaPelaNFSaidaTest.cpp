// The incoming invoice made from an outgoing invoice of another company of
// the group, from the incoming invoice's "Gera Nota" / "Pela NF de Saída",
// headless on a real database and driven by keys and clicks: cancelled,
// refused by the database, and made and read back by the invoice form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNFEntradaPelaNFSaida.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPelaSaida = TDriverSemJanela;

// Company 2 of the group, open to the user, with its series 1 (fiscal series 3, model 55, kind
// NFE); its outgoing invoice 5001 of 2 x 10.00 (IPI 2.00) and 1 x 10.00
// (IPI 1.00), 30.00 of goods and 33.00 in all, and 5002 cancelled and 5003
// denied. The current company 1 receives with operation 20 from supplier
// 10; invoice 100 is where the form opens.
class GeraNFEntradaPelaNFSaida : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, NOTAENTRADASEMPEDIDO) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 'FILIAL', 1)",
        "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (2001, 2, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
        " values (10, 10, 'FILIAL FORNECEDORA', 'S', 'S', 1, 1)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (1, 10, 2, 35)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (1, 1, '1152', 'TRANSFERENCIA', 'S', 'N')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
        " values (20, 20, 'TRANSFERENCIA', 'E', 1, 1, 'N', 'F', 1, 1)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE) values (1, 1, 'P1', 'PARAFUSO', 1, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE) values (5, 1, 'P5', 'PORCA', 1, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (5, 5, 'P5', 'PORCA', 'S')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE,"
        " FK_MODELODOCUMENTOFISCAL) select 5, 2, 1, 'SERIE FILIAL', '3', 'NFE', PK from MODELODOCUMENTOFISCAL"
        " where CODIGO = '55'",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA,"
        " FK_TIPOFRETE, TOTALMERCADORIAS, TOTALIPI, BASEIPI, TOTALNOTASAIDA, VALORFRETE, CHAVENFE, PROTOCOLONFE)"
        " values (300, 2, 10, 5, 5001, '2026-03-05', 'T', 1, 30, 3, 30, 33, 0,"
        " '35260300000000000000550030000050011000050010', '135260000000001')",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
        " BASEIPI, ALIQUOTAIPI, VALORIPI) values (3001, 300, 1, 1, 'P1', 'PARAFUSO', 1, 2, 10, 10, 20, 20, 10, 2)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
        " BASEIPI, ALIQUOTAIPI, VALORIPI) values (3002, 300, 2, 5, 'P5', 'PORCA', 1, 1, 10, 10, 10, 10, 10, 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
        " values (301, 2, 10, 5, 5002, '2026-03-05', 'C')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
        " values (302, 2, 10, 5, 5003, '2026-03-05', 'D')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11', 'N', 1, 1, 2, 'N')",
    });
    RecarregaConfiguracaoLoja();
  }
  // The code typed over the lookup's text.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverPelaSaida::Clica(*Combo.Edit());
    if (auto* E = dynamic_cast<TCustomEdit*>(Combo.Edit())) E->SelectAll();
    DriverPelaSaida::Digita(Codigo);
    DriverPelaSaida::Pressiona(Teclas::VK_TAB);
  }
  // The dialog filled: company 2, its series 1, the invoice typed, operation 20 and supplier 10.
  static void Preenche(TGeraNFEntradaPelaNFSaida& F, const std::string& Nota) {
    Digita(*F.DBLCBEmpresa, "2");
    Digita(*F.DbLCBSerieNota, "1");
    Digita(*F.DbLCBNota, Nota);
    Digita(*F.DbLCBOpNotaFiscal, "20");
    Digita(*F.DbLCBFornecedor, "10");
  }
  // The incoming invoice form on invoice 100, "Pela NF de Saída" chosen and
  // the dialog worked by Acao; then Depois on the form.
  void PelaNotaSaida(const std::function<void(TGeraNFEntradaPelaNFSaida&)>& Acao,
                     const std::function<void(TCadNotaFiscalEntrada&)>& Depois) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadNotaFiscalEntrada&>(Form);
      DriverPelaSaida::Clica(*DriverPelaSaida::Procura<TControl>(Tela, "BtnGeraNota"));
      bool AbriuDialogo = false;
      Janelas.QuandoAbrir([&](TCustomForm& D) {
        AbriuDialogo = true;
        EXPECT_EQ(D.Caption(), "Gera NF de Entrada pela NF de Saída");
        Acao(dynamic_cast<TGeraNFEntradaPelaNFSaida&>(D));
      });
      ASSERT_TRUE(DriverPelaSaida::EscolheMenu(Tela, "imPelaNFSaida"));
      EXPECT_TRUE(AbriuDialogo);
      Depois(Tela);
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  std::vector<std::string> Banco(const std::string& Sql) {
    std::vector<std::string> R;
    for (const auto& Linha : Sessao.Linhas(Sql)) {
      std::string L;
      for (const auto& C : Linha) L += (L.empty() ? "" : ",") + C;
      R.push_back(L);
    }
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// "C&ancela" answers 0: the form stays on invoice 100 and nothing is made.
// A cancelled or denied outgoing invoice is not offered.
TEST_F(GeraNFEntradaPelaNFSaida, CanceladoENotasRecusadas) {
  PelaNotaSaida(
      [&](TGeraNFEntradaPelaNFSaida& F) {
        EXPECT_LE(F.ClientWidth(), 1366);
        for (const char* Recusada : {"5002", "5003"}) {
          Preenche(F, Recusada);
          EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 0) << Recusada;
        }
        Digita(*F.DbLCBNota, "5001");
        EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 300);
        DriverPelaSaida::Clica(*F.BtnCancela);
      },
      [&](TCadNotaFiscalEntrada& Tela) { EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 100); });
  EXPECT_EQ(Banco("select count(*) from NOTAFISCALENTRADA"), (std::vector<std::string>{"1"}));
}

// The database refuses an invoice without items: the message is shown,
// the dialog stays and nothing is written.
TEST_F(GeraNFEntradaPelaNFSaida, RecusaDoBancoMantemDialogo) {
  Sessao.Executa(
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
       " STATUSNOTA) values (303, 2, 10, 5, 5004, '2026-03-05', 'T')"});
  PelaNotaSaida(
      [&](TGeraNFEntradaPelaNFSaida& F) {
        Preenche(F, "5004");
        DriverPelaSaida::Clica(*F.BtnConfirma);
        ASSERT_FALSE(Roteiro.Textos().empty());
        EXPECT_NE(Roteiro.Textos().back().find("Nota fiscal de saída sem itens."), std::string::npos)
            << Roteiro.Textos().back();
        EXPECT_EQ(F.ModalResult(), mrNone);
        DriverPelaSaida::Pressiona(Teclas::VK_ESCAPE);
      },
      [&](TCadNotaFiscalEntrada& Tela) { EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 100); });
  EXPECT_EQ(Banco("select count(*) from NOTAFISCALENTRADA"), (std::vector<std::string>{"1"}));
}

// Confirmed: the invoice made for company 1 of supplier 10 and operation 20,
// read back by the form it moves to, carries the outgoing invoice's number,
// series, model, kind, issue date, key, protocol and totals (30.00 of goods,
// IPI 3.00, 33.00 in all) and its two items with their quantities, values
// and IPI, under the operation's nature; no title.
TEST_F(GeraNFEntradaPelaNFSaida, NotaDeEntradaComItensDaSaida) {
  PelaNotaSaida(
      [&](TGeraNFEntradaPelaNFSaida& F) {
        Preenche(F, "5001");
        DriverPelaSaida::Clica(*F.BtnConfirma);
        EXPECT_EQ(F.ModalResult(), mrOk) << ::testing::PrintToString(Roteiro.Textos());
      },
      [&](TCadNotaFiscalEntrada& Tela) {
        TKvClientDataSet& N = Tela.DataSet();
        EXPECT_NE(N.FieldByName("PK").AsInteger(), 100);
        for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
                 {"FK_EMPRESAS", "1"},
                 {"FK_ENTIDADES", "10"},
                 {"FK_OPNOTAFISCAL", "20"},
                 {"CODIGONOTA", "5001"},
                 {"SERIENOTA", "3"},
                 {"MODELONOTAFISCAL", "55"},
                 {"ESPECIE", "NFE"},
                 {"VALORMERCADORIAS", "30"},
                 {"TOTALIPI", "3"},
                 {"VALORTOTAL", "33"},
                 {"CHAVENFE", "35260300000000000000550030000050011000050010"},
                 {"PROTOCOLONFE", "135260000000001"}})
          EXPECT_EQ(N.FieldByName(Campo).AsString(), Valor) << Campo;
        std::vector<std::string> Itens;
        TKvClientDataSet& I = Tela.cdsItensNota();
        for (I.First(); !I.Eof(); I.Next())
          Itens.push_back(I.FieldByName("CODITEM").AsString() + "," + I.FieldByName("CODIGOPRODUTO").AsString() + "," +
                          I.FieldByName("QUANTIDADEITEM").AsString() + "," + I.FieldByName("VALORTOTAL").AsString() +
                          "," + I.FieldByName("VALORIPI").AsString() + "," +
                          I.FieldByName("FK_NATUREZAFISCAL").AsString());
        EXPECT_EQ(Itens, (std::vector<std::string>{"1,P1,2,20,2,1", "2,P5,1,10,1,1"}));
        EXPECT_TRUE(Tela.cdsTitulosPagar.IsEmpty());
      });
  EXPECT_EQ(Banco("select count(*), min(DATAEMISSAO) from NOTAFISCALENTRADA where CODIGONOTA = 5001"),
            (std::vector<std::string>{"1,05/03/2026"}));
}
