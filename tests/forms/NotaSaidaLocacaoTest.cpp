// The rentals' shipment and return invoices in the invoice form, headless
// over a test server and driven by clicks and keys: the marked items of two
// rentals entered as items each tied to its rental item, the invoice saved
// and counted by the rental's procedure, and the dialog left from the
// rental form's road and from the menu's.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/GeraNFRemRetLocacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNotaLocacao = TDriverSemJanela;

// Company and customer 10 in PR; operation 20 for shipments and returns
// (natures 60, 5.908); series 30; product 080. Rental 10 (code 7): items 100 (10 pieces) and 101 (4);
// rental 11 (code 8): items 110 (3) and 111 (2); each shipped or returned at 5.
class NotaSaidaLocacao : public ::testing::Test {
protected:
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        // The company in the customer's state: the natures 5.x of a local
        // invoice are the ones the item's list offers.
        "update EMPRESAS set FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'PR') where PK = 1",
        // The billing address an invoice of a home-country customer requires.
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO, BAIRRO,"
        " CIDADE, CEP, CODIGOMUNICIPIO) values (10, 10, 2, (select PK from ESTADOS where SIGLAESTADOS = 'PR'),"
        " 'RUA XV', '100', 'CENTRO', 'CURITIBA', '80010-000', 4106902)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.908', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'LOCACAO', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (80, '080', 'ANDAIME', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'ANDAIME', 'ANDAIME', 'S')",
        "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (10, 1, 10, 7)",
        "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (11, 1, 10, 8)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
        " values (100, 10, 800, 'ANDAIME A', 10, 5)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
        " values (101, 10, 800, 'ANDAIME B', 4, 5)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
        " values (110, 11, 800, 'ANDAIME C', 3, 5)",
        "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
        " values (111, 11, 800, 'ANDAIME D', 2, 5)",
    });
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSALOCACAO = 20, FK_OPNOTAFISCALRETORNOLOCACAO = 20,"
         " NOTASAIDASEMPEDIDO = 'S', EDITADESCRICAOITEM = 'S', EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S',"
         " LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'"
         " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    KvAmbiente().CarregaEmpresa();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& Aguarde) { DriverNotaLocacao::Procura<TTimer>(Aguarde, "Timer")->Dispara(); });
  }
  // The dialog's customer searched, both rentals marked, confirmed.
  void MarcaAsDuasLocacoes() {
    Janelas.QuandoAbrir([this](TCustomForm& F) {
      auto& D = dynamic_cast<TGeraNFRemRetLocacao&>(F);
      DriverNotaLocacao::Clica(*D.DBLCBEntidade->Edit());
      DriverNotaLocacao::Digita("10");
      DriverNotaLocacao::Pressiona(Teclas::VK_TAB);
      Aguarda();
      DriverNotaLocacao::Clica(*D.BtnPesquisa);
      DriverNotaLocacao::Clica(*D.DBGLocacao);
      DriverNotaLocacao::Pressiona(Teclas::VK_HOME);
      DriverNotaLocacao::Pressiona(Teclas::VK_SPACE);
      DriverNotaLocacao::Pressiona(Teclas::VK_DOWN);
      DriverNotaLocacao::Pressiona(Teclas::VK_SPACE);
      DriverNotaLocacao::Clica(*D.BtnConfirma);
    });
  }
  // Each item as "description quantity unit value | rental item, shipped, own return".
  static std::vector<std::string> ItensLigados(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    for (I.First(); !I.Eof(); I.Next()) {
      std::string L = I.FieldByName("DESCRICAOPRODUTO").AsString() + " " + I.FieldByName("QUANTIDADEITEM").AsString() +
                      " " + I.FieldByName("VALORUNITARIOBRUTO").AsString() + " |";
      const int Item = I.FieldByName("PK").AsInteger();
      for (TKvClientDataSet* Ligacao : {&T.cdsItensNotaRemessa, &T.cdsItensNotaRetornoPropria})
        for (Ligacao->First(); !Ligacao->Eof(); Ligacao->Next())
          L += " " + Ligacao->FieldByName("FK_ITENSLOCACAO").AsString() + "," +
               std::string(Ligacao->FieldByName("FK_ITENSNOTAREMESSA").AsInteger() == Item ? "R" : "-") +
               (Ligacao->FieldByName("FK_ITENSNOTARETORNOPROPRIA").AsInteger() == Item ? "P" : "-");
      Linhas.push_back(L);
    }
    return Linhas;
  }
  std::string Movimentos(int ItemLocacao) {
    const auto L = Sessao.Linhas(
        "select NQTDREMESSA, NQTDRETORNONFPROPRIA, NQTDRETORNONFCLIENTE"
        " from P_QTIDESREMESSARETORNO(" +
        std::to_string(ItemLocacao) + ")");
    return L.at(0).at(0) + " " + L.at(0).at(1) + " " + L.at(0).at(2);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// From the menu, two marked rentals of two items each: four items at their
// balances and values, each with its shipment row; saved, each rental item
// counts as shipped once. Then a return from the rental form: the items tied
// by their own return rows, counted once in that column.
TEST_F(NotaSaidaLocacao, RemessaPeloMenuERetornoPelaLocacao) {
  bool Abriu = false;
  int Pk = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
    MarcaAsDuasLocacoes();
    RotinasNotaSaida().GeraNotaRemessaRetornoLocacao(T, 0, "REMESSA");
    EXPECT_EQ(T.Barra().Modo(), 1);
    EXPECT_EQ(T.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    EXPECT_EQ(T.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(ItensLigados(T), (std::vector<std::string>{"ANDAIME A 10 5 | 100,R-", "ANDAIME B 4 5 | 101,R-",
                                                         "ANDAIME C 3 5 | 110,R-", "ANDAIME D 2 5 | 111,R-"}));
    Pk = T.DataSet().FieldByName("PK").AsInteger();
    DriverNotaLocacao::Clica(*T.Barra().BotaoGrava());
    // The toolbar's continuous inclusion starts the next invoice.
    if (T.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      DriverNotaLocacao::Clica(*T.Barra().BotaoCancela());
    }
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  ASSERT_TRUE(Abriu);
  EXPECT_EQ(Sessao.Linhas("select count(*) from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + std::to_string(Pk)),
            (TLinhas{{"4"}}));
  for (const auto& [Item, Esperado] : {std::pair{100, "10.000000 0.000000 0.000000"},
                                       {101, "4.000000 0.000000 0.000000"},
                                       {110, "3.000000 0.000000 0.000000"},
                                       {111, "2.000000 0.000000 0.000000"}})
    EXPECT_EQ(Movimentos(Item), Esperado) << Item;

  // The return of rental 10 from the rental form: searched and marked at
  // once, each item proposing what is still out.
  Aguarda();
  Janelas.QuandoAbrir(
      [](TCustomForm& F) { DriverNotaLocacao::Clica(*dynamic_cast<TGeraNFRemRetLocacao&>(F).BtnConfirma); });
  bool Retorno = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Retorno = true;
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
    EXPECT_EQ(ItensLigados(T), (std::vector<std::string>{"ANDAIME A 10 5 | 100,-P", "ANDAIME B 4 5 | 101,-P"}));
    DriverNotaLocacao::Clica(*T.Barra().BotaoGrava());
    if (T.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      DriverNotaLocacao::Clica(*T.Barra().BotaoCancela());
    }
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 10, "RETORNO");
  ASSERT_TRUE(Retorno);
  for (const auto& [Item, Esperado] : {std::pair{100, "10.000000 10.000000 0.000000"},
                                       {101, "4.000000 4.000000 0.000000"},
                                       {110, "3.000000 0.000000 0.000000"}})
    EXPECT_EQ(Movimentos(Item), Esperado) << Item;
}

// The dialog left: the invoice form opened for a rental closes; opened
// from the menu it stays as it was.
TEST_F(NotaSaidaLocacao, DialogoDeixado) {
  Aguarda();
  Janelas.QuandoAbrir(
      [](TCustomForm& F) { DriverNotaLocacao::Clica(*dynamic_cast<TGeraNFRemRetLocacao&>(F).BtnSair); });
  // A form that closes itself while shown gets no action: this one is the
  // menu's form opened next.
  int Aberturas = 0;
  bool Ficou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    ++Aberturas;
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
    Janelas.QuandoAbrir(
        [](TCustomForm& D) { DriverNotaLocacao::Clica(*dynamic_cast<TGeraNFRemRetLocacao&>(D).BtnSair); });
    RotinasNotaSaida().GeraNotaRemessaRetornoLocacao(T, 0, "RETORNO");
    Ficou = !T.FimModal();
    EXPECT_EQ(T.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 10, "REMESSA");
  EXPECT_EQ(Aberturas, 0);
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  EXPECT_EQ(Aberturas, 1);
  EXPECT_TRUE(Ficou);
}

}  // namespace
