// The return-invoice information of an order over the server and a real
// database: the refusal without a return operation, the lines loaded per
// item, "Valores Padrão", the checks of a line and "Grava"; the input
// dialog of a breakdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/ManInformacoesNFDevolucao.h"
#include "forms/vendas/SelInsumoBeneficiamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Order 1 of customer 10 with items 11, 12 and 13 (quantities 2, 3 and 4);
// return operation 7 and return product 21 (code DEV01) in the settings.
class InformacoesNFDevolucao : public ::testing::Test {
public:
  void SetUp() override {
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (7, 7, 'Devolução', 1)",
                    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 'DEV01', 'RETORNO', 1)",
                    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
                    " values (21, 2, 'S', 'DEV01', 'RETORNO')",
                    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES)"
                    " values (1, 1, 3, 2)",
                    "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_OPNOTAFISCALDEVOLUCAO,"
                    " FK_GRADEPRODUTODEVOLUCAO) values (1, 1, 7, 21)",
                    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, FK_GRUPOEMPRESAS)"
                    " values (1, '5202', 'DEVOLUÇÃO', 1)",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 1)"});
    for (int I = 1; I <= 3; ++I)
      Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1" +
                      std::to_string(I) + ", 1, " + std::to_string(I) + ", " + std::to_string(I + 1) + ")"});
    RecarregaConfiguracaoLoja();
  }

  // Item, product, quantity, NCM and unit value of each line of the window.
  static std::vector<std::string> Linhas(TManInformacoesNFDevolucao& Form) {
    std::vector<std::string> R;
    TKvClientDataSet& L = Form.cdsInformacoesNFDevolucao;
    for (L.First(); !L.Eof(); L.Next())
      R.push_back(L.FieldByName("CalcCodigoItem").AsString() + " " + L.FieldByName("FK_GRADEPRODUTO").AsString() +
                  " " + L.FieldByName("QUANTIDADE").AsString() + " [" + L.FieldByName("NCM").AsString() + "] " +
                  L.FieldByName("VALORUNITARIO").AsString());
    L.First();
    return R;
  }
  // Fills the current line so that every check passes.
  static void Completa(TManInformacoesNFDevolucao& Form) {
    TKvClientDataSet& L = Form.cdsInformacoesNFDevolucao;
    L.Edit();
    for (const char* Campo : {"FK_SITUACAOTRIBUTARIAICMS", "FK_SITUACAOTRIBUTARIAIPI", "FK_SITUACAOTRIBUTARIAPIS",
                              "FK_SITUACAOTRIBUTARIACOFINS", "FK_NATUREZAFISCAL"})
      L.FieldByName(Campo).SetAsInteger(1);
    L.FieldByName("DESCRICAOPRODUTO").SetAsString("RETORNO");
    L.FieldByName("NCM").SetAsString("1234.56.78");
    L.FieldByName("VALORUNITARIO").SetAsFloat(5);
    L.Post();
  }

  // A box's text erased from its end, the new one typed, and Tab.
  static void TrocaTexto(TEdit& Caixa, const std::string& Novo) {
    Driver::Clica(Caixa);
    Driver::Pressiona(Teclas::VK_END);
    for (size_t I = Caixa.Text().size(); I > 0; --I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Novo);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The store's return product taken away.
  void SemProdutoDeDevolucao() {
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FK_GRADEPRODUTODEVOLUCAO = null"});
    RecarregaConfiguracaoLoja();
  }
  static void ApagaProduto(TManInformacoesNFDevolucao& Form) { TrocaTexto(*Form.DBLCProduto->Edit(), ""); }
  static void ProximaLinha(TManInformacoesNFDevolucao& Form) {
    Driver::Clica(*Form.DBGLinhas);
    Driver::Pressiona(Teclas::VK_DOWN);
  }

  TSessaoTelas Sessao;
  Driver Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(InformacoesNFDevolucao, SemOperacaoDeDevolucaoNadaAbre) {
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FK_OPNOTAFISCALDEVOLUCAO = null"});
  RecarregaConfiguracaoLoja();
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_TRUE(Janelas.Mostrados().empty());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"~Tipo de Nota para devolução não definido."});
}

// Three items without lines: three lines with the return product, each
// item's quantity and number and an empty NCM; nothing stored on "Cancela".
TEST_F(InformacoesNFDevolucao, UmaLinhaPorItem) {
  std::vector<std::string> Carregadas;
  std::string Caption;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TManInformacoesNFDevolucao&>(F);
    Caption = Form.Caption();
    Carregadas = Linhas(Form);
    Driver::Clica(*Form.BtnCancela);
  });
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_EQ(Caption, "Informações para Nota Fiscal de Devolução");
  EXPECT_EQ(Carregadas, (std::vector<std::string>{"1 21 2 [] ", "2 21 3 [] ", "3 21 4 [] "}));
  EXPECT_EQ(Sessao.Valor("select count(*) from INFORMACOESNFDEVOLUCAO"), "0");
}

// "Grava" refuses a line without a description, with the message; then
// stores the complete lines, the one whose product was cleared left out
// (leaving the product fills the defaults, and the store has no return
// product by then).
TEST_F(InformacoesNFDevolucao, GravaValidaERemoveLinhasSemProduto) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TManInformacoesNFDevolucao&>(F);
    Completa(Form);
    ProximaLinha(Form);
    Driver::Clica(*Form.BtnGrava);
    EXPECT_EQ(Form.cdsInformacoesNFDevolucao.FieldByName("CalcCodigoItem").AsInteger(), 2);
    Completa(Form);
    ProximaLinha(Form);
    SemProdutoDeDevolucao();
    ApagaProduto(Form);
    Driver::Clica(*Form.BtnGrava);
  });
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  EXPECT_EQ(Sessao.Valor("select list(FK_ITENSPEDIDOVENDA || ':' || QUANTIDADE, ' ') from"
                         " (select * from INFORMACOESNFDEVOLUCAO order by FK_ITENSPEDIDOVENDA)"),
            "11:2.000000 12:3.000000");
}

// A stored line comes back in edit; clearing its product, in a store
// without a return product, deletes it.
TEST_F(InformacoesNFDevolucao, LinhaGravadaSemProdutoEApagada) {
  Sessao.Executa({"insert into INFORMACOESNFDEVOLUCAO (FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, QUANTIDADE, NCM)"
                  " values (11, 21, 9, '1234')"});
  SemProdutoDeDevolucao();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TManInformacoesNFDevolucao&>(F);
    EXPECT_EQ(Linhas(Form).front(), "1 21 9 [1234] ");
    for (int Linha = 1; Linha <= 3; ++Linha) {
      ApagaProduto(Form);
      if (Linha < 3) ProximaLinha(Form);
    }
    Driver::Clica(*Form.BtnGrava);
  });
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(Sessao.Valor("select count(*) from INFORMACOESNFDEVOLUCAO"), "0");
}

// The natures offered begin with "6" for a customer in another state, else
// with "5" (no address state, or the company's): a code of the other prefix
// typed in the box is not found, the box emptied.
TEST_F(InformacoesNFDevolucao, NaturezaPeloEstadoDoCliente) {
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, FK_GRUPOEMPRESAS)"
                  " values (2, '6202', 'DEVOLUÇÃO FORA', 1)",
                  "update EMPRESAS set FK_ESTADOS = 35 where PK = 1"});
  KvAmbiente().CarregaEmpresa();
  const struct {
    const char* Endereco;
    const char* Aceita;
    const char* Recusa;
  } Casos[] = {
      {"", "5202", "6202"},
      {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS) values (1, 10, 2)", "5202", "6202"},
      {"update ENTIDADESENDERECOS set FK_ESTADOS = 35", "5202", "6202"},
      {"update ENTIDADESENDERECOS set FK_ESTADOS = 33", "6202", "5202"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Endereco);
    if (*C.Endereco) Sessao.Executa({C.Endereco});
    std::string Aceita, Recusa;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Form = dynamic_cast<TManInformacoesNFDevolucao&>(F);
      TEdit& Codigo = *Form.DBLCNaturezaFiscal->Edit();
      TrocaTexto(Codigo, C.Recusa);
      Recusa = Codigo.Text() + "/" + Form.cdsInformacoesNFDevolucao.FieldByName("FK_NATUREZAFISCAL").AsString();
      TrocaTexto(Codigo, C.Aceita);
      Aceita = Form.cdsInformacoesNFDevolucao.FieldByName("FK_NATUREZAFISCAL").AsString();
      Driver::Clica(*Form.BtnCancela);
    });
    AbreManInformacoesNFDevolucao(nullptr, 0, 1);
    EXPECT_EQ(Recusa, "/");
    EXPECT_EQ(Aceita, Sessao.Valor(std::string("select PK from NATUREZAFISCAL where CODIGONATUREZA = '") +
                                   C.Aceita + "'"));
  }
}

// "Valores Padrão" keeps a unit value that is not 0 and leaves the focus where it was.
TEST_F(InformacoesNFDevolucao, ValoresPadraoMantemValorUnitario) {
  std::string Valor;
  bool FocoNoValor = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TManInformacoesNFDevolucao&>(F);
    Form.cdsInformacoesNFDevolucao.Edit();
    Form.cdsInformacoesNFDevolucao.FieldByName("VALORUNITARIO").SetAsFloat(7.5);
    Form.cdsInformacoesNFDevolucao.Post();
    Driver::Clica(*Form.BtnValoresPadrao);
    Valor = std::to_string(Form.cdsInformacoesNFDevolucao.FieldByName("VALORUNITARIO").AsFloat());
    FocoNoValor = Form.ActiveControl() == static_cast<TWinControl*>(Form.DBENValorUnitario);
    Driver::Clica(*Form.BtnCancela);
  });
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_EQ(Valor, "7.500000");
  EXPECT_FALSE(FocoNoValor);
}

// A product without possible inputs: "Confirma" refused by the required check.
TEST_F(InformacoesNFDevolucao, InsumoSemPossiveisNaoConfirma) {
  int Escolhido = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TSelInsumoBeneficiamento&>(F);
    EXPECT_EQ(Form.Caption(), "Insumo Beneficiamento");
    Driver::Clica(*Form.BtnConfirma);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  Escolhido = AbreSelInsumoBeneficiamento(nullptr, 2);
  EXPECT_EQ(Escolhido, 0);
}

}  // namespace
