// The reduced product screen as a store of TipoTelaProduto "R" gets it from
// the product registration's two entries: the key answered, the insert guard,
// the one group and supplier rows, the short description as the only one,
// units and packaging, family codes, the prefilled insertion of an invoice
// item, the product created from a barcode, and the grid links' failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/SelProdutosPorEAN.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1 of group 1 on the reduced screen with price table 1; a
// one-level alphanumeric mask of 6; units 9 "PC" and 10 "CX" (packaging);
// groups 31 and 32 (32 a totaliser); supplier 7; product 1 with its item 11
// and group 31.
class CadProdutosReduzido : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each TEST_F and then calls SetUp, so the session,
  // the window driver and the script below already exist when the rows are inserted.
  void SetUp() override {
    // The keys are fixed because the tests name them directly. Units 9 and 12 share the code 'PC'
    // under different keys, which lets the packaging test tell a comparison of codes from one of
    // keys. Product keys drawn from G_PRODUTOS start well above those the tests insert by hand (1,
    // 2, 3 and 21 to 25), so the two ranges do not meet.
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, 'N')",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, TIPOTELAPRODUTO, DESTINOCODPRODIMPORTAXML)"
        " values (1, 1, 'R', 'R')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 6, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (10, 1, 'CX', 'Caixa', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (12, 1, 'PC', 'Pacote', 'S')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR) values (31, 1, '1', 'FERRAGENS', 'N')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR) values (32, 1, '2', 'VENDAS', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (7, 1, 7, 'AÇO SA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_ORIGEMMERCADORIA,"
        " FK_SITUACAOTRIBUTARIAICMS, FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS,"
        " QTDEEMBALAGEM) values (1, 1, 'PRF001', 'PARAFUSO', 'PARAFUSO', 1, 9, 9, 9, 1, 1, 1, 1, 1, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, 'PRF001', 'PARAFUSO')",
        "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (41, 1, 31)",
        "alter sequence G_PRODUTOS restart with 100",
    });
    // The settings rows were written straight by SQL, so the reload has to come after them. Tests
    // that later update CONFIGURACAOLOJA or CONFIGURACAOVENDAS repeat the call before opening the
    // screen.
    RecarregaConfiguracaoLoja();
  }
  // Casting to a reference throws std::bad_cast when the form opened is of another class, so a
  // handler attached to the wrong window stops at once instead of going on with a null pointer.
  static TCadProdutos& Tela(TCustomForm& F) { return dynamic_cast<TCadProdutos&>(F); }
  // Writing through the field does not move the focus. A test that needs the control's exit to run
  // has to focus the control and then leave it, as Sai does.
  static TField& Campo(TCadProdutos& T, const char* Nome) { return T.DataSet().FieldByName(Nome); }
  static void Clica(TCadProdutos& T, const char* Botao) {
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(T, Botao));
  }
  // The edit left through "Cancela", its question answered.
  void Cancela(TCadProdutos& T) {
    // The answer is queued before the click because the question comes up inside it. The question
    // is itself recorded among the script's texts, so a test comparing messages takes them with
    // Desde before cancelling, or drops the question afterwards.
    Roteiro.Responde("Sim");
    Clica(T, "BtnCancela");
  }
  // The values joined by "|".
  static std::string Junta(const std::vector<std::string>& Valores) {
    // An empty value still keeps its place between the bars: "ADT001", "" and "78900017" give
    // "ADT001||78900017". No bar goes before the first value, and an empty list gives an empty
    // string.
    std::string R;
    for (size_t I = 0; I < Valores.size(); ++I) R += (I ? "|" : "") + Valores[I];
    return R;
  }
  // The texts shown since the count given.
  std::vector<std::string> Desde(size_t Antes) const {
    // Both iterators must come from the same vector, hence the local copy. Antes has to be a count
    // taken earlier from the same script, so that it lies within the list; the texts pile up over
    // the cases of a loop, and this cuts off those of the earlier ones.
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<long>(Antes), Todos.end()};
  }
  // The value set in the control's field, then the focus moved on (its exit runs).
  static void Sai(TCadProdutos& T, const char* Controle) {
    // The control needs the focus first, or there would be no exit to run. The focus is then
    // parked on the short description, so this helper does not suit that edit itself: the second
    // call would leave the focus where it was.
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent(Controle)));
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
  }

  // Members are built in this order and destroyed in reverse, so the session outlives the window
  // driver and the script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The flag passed in chooses which key comes back when the record is returned: product 1 without
// it, item 11 with it. Closing the screen instead answers 0, even with the flag set.
TEST_F(CadProdutosReduzido, AbreCadProdutosAbreATelaReduzidaERespondeAChave) {
  const struct {
    bool RetornaGrade;
    bool Retorna;
    int Resposta;
  } Casos[] = {{false, true, 1}, {true, true, 11}, {true, false, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.RetornaGrade) + std::to_string(C.Retorna));
    std::string Classe;
    // The handler is set before the call that opens the screen, because that call returns only
    // after the screen has closed. Everything done on the open screen therefore goes inside the
    // handler, and what it learns is carried out in locals captured by reference.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Classe = F.Classe().Nome();
      EXPECT_EQ(Campo(Tela(F), "CodigoProduto").AsString(), "PRF001");
      if (C.Retorna) Clica(Tela(F), "BtnRetornaRegistro");
      else F.Close();
    });
    EXPECT_EQ(AbreCadProdutos(nullptr, 1, C.RetornaGrade), C.Resposta);
    EXPECT_EQ(Classe, "TCadProdutosReduzido");
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(CadProdutosReduzido, InclusaoSemTabelaDePrecoPadraoRecusada) {
  Sessao.Executa({"update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = null"});
  RecarregaConfiguracaoLoja();
  // Starting from dsInactive makes the check after the call meaningful: if the handler did not
  // run, the state would not be the expected dsBrowse and the test would fail.
  TDataSetState Estado = TDataSetState::dsInactive;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Clica(Tela(F), "BtnInclue");
    Estado = Tela(F).DataSet().State();
    F.Close();
  });
  AbreCadProdutos(nullptr, 1, false);
  EXPECT_EQ(Estado, TDataSetState::dsBrowse);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tabela de Preço default não definida."});
}

// The group combo edits the first group row; cleared, that row is deleted at
// saving and the rows the full form stored besides it stay.
TEST_F(CadProdutosReduzido, GrupoUnicoDoProduto) {
  // Grupo 0 stands for clearing the field. In "limpo com outra" row 41 (group 31) is cleared and
  // row 42 (group 32) is left alone, so after saving the list holds "32" only; without row 42 it
  // is empty.
  const struct {
    const char* Nome;
    bool OutraLinha;
    int Grupo;
    const char* Esperado;
  } Casos[] = {{"trocado", false, 32, "32"}, {"limpo", false, 0, ""}, {"limpo com outra", true, 0, "32"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Each case saves, so the table is put back first: "trocado" leaves row 41 on group 32 and
    // "limpo" leaves no row at all, and neither would give the next case its group 31.
    Sessao.Executa({"delete from GRUPOPORPRODUTO",
                    "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (41, 1, 31)"});
    if (C.OutraLinha)
      Sessao.Executa({"insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (42, 1, 32)"});
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      // With two rows loaded the edit must fall on the first one. The check of group 31 that
      // follows proves the cursor stands there before anything is changed.
      T.cdsGrupoPorProduto.First();
      EXPECT_EQ(T.cdsGrupoPorProduto.FieldByName("Fk_GrupoProdutos").AsInteger(), 31);
      T.cdsGrupoPorProduto.Edit();
      // Clearing leaves the field null, which is the state under test; writing 0 would store a
      // value instead.
      if (C.Grupo) T.cdsGrupoPorProduto.FieldByName("Fk_GrupoProdutos").SetAsInteger(C.Grupo);
      else T.cdsGrupoPorProduto.FieldByName("Fk_GrupoProdutos").Clear();
      Clica(T, "BtnGrava");
      EXPECT_EQ(T.DataSet().State(), TDataSetState::dsBrowse) << ::testing::PrintToString(Roteiro.Textos());
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    // LIST over no rows gives null, and coalesce turns it into the empty string that the "limpo"
    // case expects.
    EXPECT_EQ(Sessao.Valor("select coalesce(list(FK_GRUPOPRODUTOS), '') from GRUPOPORPRODUTO"), C.Esperado);
  }
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
}

TEST_F(CadProdutosReduzido, GrupoTotalizadorExigido) {
  Sessao.Executa({"update CONFIGURACAOLOJA set REQUERTOTALIZADORGRUPOPRODUTOS = 'S'"});
  RecarregaConfiguracaoLoja();
  const struct {
    int Grupo;
    bool Grava;
  } Casos[] = {{31, false}, {32, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Grupo);
    // The script keeps the texts of the whole test, so the count before each case marks where its
    // own begin. Without it the refusal for group 31 would also show up in the case of group 32.
    const size_t Antes = Roteiro.Textos().size();
    std::vector<std::string> Textos;
    TDataSetState Estado = TDataSetState::dsInactive;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      T.cdsGrupoPorProduto.First();
      T.cdsGrupoPorProduto.Edit();
      T.cdsGrupoPorProduto.FieldByName("Fk_GrupoProdutos").SetAsInteger(C.Grupo);
      Clica(T, "BtnGrava");
      Estado = T.DataSet().State();
      Textos = Desde(Antes);
      // A refused save leaves the dataset in edit mode, and the edit is cancelled before the
      // screen closes. After an accepted save there is nothing to cancel, and the queued "Sim"
      // would be left without a question.
      if (Estado != TDataSetState::dsBrowse) Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Estado == TDataSetState::dsBrowse, C.Grava);
    EXPECT_EQ(Textos,
              C.Grava ? std::vector<std::string>{}
                      : std::vector<std::string>{"Nenhum Grupo de Produtos para totalização foi informado."});
  }
}

// The short description is the only one typed: the full one follows it; the
// one unit is also the sales and purchase unit.
TEST_F(CadProdutosReduzido, DescricaoEUnidadeSeguemOsCamposDaTela) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    TCadProdutos& T = Tela(F);
    Clica(T, "BtnAltera");
    // The edit is focused before its field changes, and the focus then moves to the barcode, so
    // the exit runs with the new text in place. Sai cannot be used here since it parks the focus
    // on this very edit.
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
    Campo(T, "DescricaoAlternativa").SetAsString("PARAFUSO M6");
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbENCodigoBarra")));
    Campo(T, "FK_UnidadeEstoque").SetAsInteger(10);
    Sai(T, "DbLCBUnidadeFisicaEstoque");
    Clica(T, "BtnGrava");
    F.Close();
  });
  AbreCadProdutos(nullptr, 1, false);
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || FK_UNIDADEESTOQUE || ' ' || FK_UNIDADESAIDA || ' ' ||"
                         " FK_UNIDADECOMPRA from PRODUTOS where PK = 1"),
            "PARAFUSO M6 10 10 10");
  // The product's item must follow as well: row 11 of GRADEPRODUTO ends with the new text in both
  // of its descriptions, although nothing on the screen was typed for it.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || DESCRICAOALTERNATIVA from GRADEPRODUTO where PK = 11"),
            "PARAFUSO M6 PARAFUSO M6");
}

// A packaging unit of the stock unit's code is refused; one of its own
// enables the quantity per package.
TEST_F(CadProdutosReduzido, UnidadeDeEmbalagemDiferenteDaDeMedida) {
  // Units 9 and 12 differ in key but both have the code 'PC', so the pair is refused; 10 with 10
  // is the same unit twice; 9 with 10 sets 'PC' against 'CX' and is accepted.
  const struct {
    int Estoque;
    int Embalagem;
    bool Aceita;
  } Casos[] = {{9, 12, false}, {10, 10, false}, {9, 10, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Estoque) + " " + std::to_string(C.Embalagem));
    const size_t Antes = Roteiro.Textos().size();
    std::vector<std::string> Textos;
    // Minus one is neither the key of a unit nor the 0 read from an emptied field, so it cannot be
    // taken for either outcome.
    int Ficou = -1;
    bool Quantidade = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      Campo(T, "FK_UnidadeEstoque").SetAsInteger(C.Estoque);
      // The stock unit is already set at this point, since the exit compares the two. The focus
      // enters the packaging combo before its value changes, so the new value is given while the
      // combo is active and judged when Sai leaves it.
      T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DBENUnidadeEmbalagem")));
      Campo(T, "FK_UnidadeEmbalagem").SetAsInteger(C.Embalagem);
      Sai(T, "DBENUnidadeEmbalagem");
      Ficou = Campo(T, "FK_UnidadeEmbalagem").AsInteger();
      Quantidade = dynamic_cast<TControl*>(T.FindComponent("DBENQtdeEmbalagem"))->Enabled();
      Textos = Desde(Antes);
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Ficou, C.Aceita ? C.Embalagem : 0);
    EXPECT_EQ(Quantidade, C.Aceita);
    EXPECT_EQ(Textos,
              C.Aceita ? std::vector<std::string>{}
                       : std::vector<std::string>{"A Unidade de Embalagem deve ser diferente da Unidade de Medida."});
  }
}

// A service company saves a product without a unit of measure.
TEST_F(CadProdutosReduzido, UnidadeObrigatoriaSalvoEmEmpresaDeServico) {
  for (const char* Tipo : {"S", "C"}) {
    SCOPED_TRACE(Tipo);
    Sessao.Executa({std::string("update EMPRESAS set TIPOEMPRESA = '") + Tipo + "' where PK = 1"});
    bool Obrigatoria = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // The requirement is read from the combo's own properties as soon as the screen opens,
      // without editing or saving. Type 'S' must switch it off and type 'C' leave it on.
      Obrigatoria = TDriverSemJanela::Procura<TKvDbLookupComboBox>(F, "DbLCBUnidadeFisicaEstoque")->Kovra()->Obrigatorio();
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Obrigatoria, std::string(Tipo) != "S");
  }
}

// The footer shows the stock available for sale and the count of the
// product's items; the stock adjustment is the item page's with grids, the
// footer's without; the stock buttons open their routines while browsing.
TEST_F(CadProdutosReduzido, RodapeDeEstoqueEBotoes) {
  // The two movements enter 20 of item 11 and 5 of item 12, both in a stock marked as available
  // for sale, so the footer must show 25 over 2 items.
  Sessao.Executa({
      "update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (12, 1, 'PRF002', 'PARAFUSO')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 11, '2024-01-10', 1, 'E', 20, 1, 20)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (2, 1, 1, 12, '2024-01-10', 1, 'E', 5, 1, 5)",
  });
  std::vector<std::string> Chamadas;
  // Only the screen's own calls: it is itself opened through the routines.
  const auto Registra = [&Chamadas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(Valores.size() > 5 ? 5 : 0))));
    return 0;
  };
  const struct {
    const char* Grade;
    const char* Ajuste;
    const char* Oculto;
  } Casos[] = {{"N", "BtnAjustaSaldoEstoque", "BtnAjustaSaldoEstoqueGrade"},
               {"S", "BtnAjustaSaldoEstoqueGrade", "BtnAjustaSaldoEstoque"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Grade);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set GRADEPRODUTO = '") + C.Grade + "'"});
    RecarregaConfiguracaoLoja();
    Chamadas.clear();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      const auto Numero = [&T](const char* Nome) {
        return static_cast<double>(TDriverSemJanela::Procura<TKvEditNum>(T, Nome)->LeAsFloat());
      };
      // The recorder goes in only once the screen is open and AbreRotinaPorNome is put back right
      // after the clicks. Left in place, it would swallow the next case's own opening of the
      // screen.
      DefineAberturaRotinas(Registra);
      EXPECT_DOUBLE_EQ(Numero("DbENSaldoEstoque"), 25);
      EXPECT_DOUBLE_EQ(Numero("DbENItensGrade"), 2);
      EXPECT_FALSE(TDriverSemJanela::Procura<TControl>(T, C.Oculto)->Visible());
      for (const char* Botao : {"BtnMovimentoEstoque", C.Ajuste}) {
        EXPECT_TRUE(TDriverSemJanela::Procura<TControl>(T, Botao)->Enabled()) << Botao;
        TDriverSemJanela::Procura<TButton>(T, Botao)->Click();
      }
      DefineAberturaRotinas(AbreRotinaPorNome);
      Clica(T, "BtnAltera");
      // Editing must disable the same two buttons that were enabled while browsing; the hidden one
      // of the pair is left out, as only its visibility matters.
      for (const char* Botao : {"BtnMovimentoEstoque", C.Ajuste})
        EXPECT_FALSE(TDriverSemJanela::Procura<TControl>(T, Botao)->Enabled()) << Botao;
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Chamadas, (std::vector<std::string>{"AbreSelConMovtoEstoque 1", "AbreLctoInventarioQtdeLoteProduto 11"}));
  }
}

// Each combo's extra button opens its registration on the current key and
// takes the key answered, a record that registration has just created included.
TEST_F(CadProdutosReduzido, BotaoAdicionalDosCombosAbreSeuCadastro) {
  // Product 1 starts with neither a packaging unit nor a supplier row. Both are added so that
  // these two combos have a current key, 10 and 7, to hand to their registrations; the brand has
  // none and passes 0.
  Sessao.Executa({"update PRODUTOS set FK_UNIDADEEMBALAGEM = 10 where PK = 1",
                  "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, FORNECEDORPADRAO) values (51, 1, 7, 'N')"});
  const struct {
    const char* Combo;
    const char* Rotina;
    int Atual;
    const char* Criacao;
    int Nova;
  } Casos[] = {
      {"DbLCBGrupoProdutos", "AbreCadGrupoProdutos", 31,
       "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, TOTALIZADOR) values (33, 1, '3', 'NOVO', 'N')",
       33},
      {"DBLCBMarcas", "AbreCadMarcas", 0, "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'ACME')", 5},
      {"DbLCBUnidadeFisicaEstoque", "AbreCadUnidadeFisica", 9,
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (13, 1, 'KG', 'Quilo', 'N')",
       13},
      {"DBENUnidadeEmbalagem", "AbreCadUnidadeFisica", 10,
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (14, 1, 'FD', 'Fardo', 'S')",
       14},
      {"DbLCBFornecedor", "AbreCadFornecedores", 7,
       "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (8, 1, 8, 'FERRO SA', 'S')", 8},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Combo);
    std::vector<std::string> Chamadas;
    int Chave = -1;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
        Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
        Sessao.Executa({C.Criacao});
        return C.Nova;
      });
      auto& Combo = *TDriverSemJanela::Procura<TKvDbLookupComboBox>(T, C.Combo);
      Combo.ClickBtnAdicional();
      DefineAberturaRotinas(AbreRotinaPorNome);
      // Moving the focus away before reading shows that the new key survives the combo's exit.
      T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
      // The key is read through the combo's own data source and field name, so one line serves all
      // the combos even though they do not all edit the same dataset: the group, for one, lives in
      // its own rows.
      Chave = Combo.DataSource()->DataSet()->FieldByName(Combo.DataField()).AsInteger();
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Chamadas, std::vector<std::string>{std::string(C.Rotina) + " " + std::to_string(C.Atual)});
    EXPECT_EQ(Chave, C.Nova);
  }
}

// "Calcula Comissão" applies the characteristics' rule as "Usa
// Caracteristicas" does: usable while the product uses them, else cleared.
TEST_F(CadProdutosReduzido, CalculaComissaoAplicaARegraDasCaracteristicas) {
  Sessao.Executa({
      "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER, CRIA,"
      " EDITA, CAMPO, LABEL, TOPO, ESQUERDA, TAMANHO, TAMANHOCARACTER, OBRIGATORIO)"
      " values (70, 5, 70, 'COR', 'Cor', 1, 1, 'S', 'S', 'MODELAGEMDINAMICA', 'Cor', 10, 20, 90, 20, 'N')",
      "insert into MD_PRODUTOS (PK, FK_CAMPOSMD, FK_PRODUTOS, CARACTER) values (1, 70, 1, 'Azul')",
  });
  const struct {
    const char* Usa;
    bool Habilitada;
    const char* Texto;
  } Casos[] = {{"S", true, "Azul"}, {"N", false, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usa);
    // The stored flag is the opposite of the one set during the edit. For "S" the product is saved
    // with 'N', so the edit box can only become enabled through the click below, not from the
    // state in which the screen opened.
    Sessao.Executa({std::string("update PRODUTOS set USAMODELAGEMDINAMICA = '") + (C.Habilitada ? "N" : "S") + "'"});
    // Starting from the opposite of the expected value makes the test fail if the handler does not
    // run.
    bool Habilitada = !C.Habilitada;
    std::string Texto;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      auto* Cor = TDriverSemJanela::Procura<TWinControl>(T, "EditCOR");
      Campo(T, "UsaModelagemDinamica").SetAsString(C.Usa);
      // Changing the field alone is not what is being tested: the click on "CalculaComissao" must
      // apply the rule. With "N" the stored "Azul" disappears from the edit box, and cancelling
      // keeps that change out of the database.
      dynamic_cast<TCustomCheckBox&>(*T.ControleDoCampo("CalculaComissao")).Click();
      Habilitada = Cor->Enabled();
      Texto = dynamic_cast<TEdit&>(*Cor).Text();
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Habilitada, C.Habilitada);
    EXPECT_EQ(Texto, C.Texto);
  }
}

// After a final code the prices follow the store's tables (no table 2 here:
// its price and commission locked) and the package quantity its unit.
TEST_F(CadProdutosReduzido, CodigoFinalHabilitaPrecosEEmbalagem) {
  const struct {
    int Embalagem;
    bool Quantidade;
  } Casos[] = {{0, false}, {10, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Embalagem);
    std::vector<std::string> Livres;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnInclue");
      // The packaging unit goes in before the code, because the quantity is enabled or left locked
      // when the code's edit is left.
      if (C.Embalagem) Campo(T, "FK_UnidadeEmbalagem").SetAsInteger(C.Embalagem);
      T.FocusControl(T.ControleDoCampo("CodigoProduto"));
      // Six characters fill the single level of the mask, which makes this a final code.
      Campo(T, "CodigoProduto").SetAsString("ABC001");
      T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
      // The names found enabled are collected in the order of this list, and the expected vector
      // is compared in order. That is why the quantity per package stands last in both.
      for (const char* Nome : {"DBENMargemLucro1", "DbENPrecoVenda1", "DbENPercentualComissao1", "DbENPrecoVenda2",
                               "DbENPercentualComissao2", "DBENQtdeEmbalagem"})
        if (TDriverSemJanela::Procura<TControl>(T, Nome)->Enabled()) Livres.push_back(Nome);
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 0, false);
    std::vector<std::string> Esperados{"DBENMargemLucro1", "DbENPrecoVenda1", "DbENPercentualComissao1"};
    if (C.Quantidade) Esperados.push_back("DBENQtdeEmbalagem");
    EXPECT_EQ(Livres, Esperados);
  }
}

// "Eti&quetas" opens the labels of a product of final code only.
TEST_F(CadProdutosReduzido, EtiquetasDoProdutoDeCodigoFinal) {
  // "01." ends in a separator and names a family, so the labels button must open nothing for it,
  // while product 1 with "PRF001" reaches the routine with its key.
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA,"
                  " FK_TIPOPRODUTO) values (3, 1, '01.', 'Família', 'Família', 1)"});
  const struct {
    int Produto;
    std::vector<std::string> Chamadas;
  } Casos[] = {{1, {"AbreSelImpEtiquetaProdutos 1"}}, {3, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Produto);
    std::vector<std::string> Chamadas;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
        Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
        return 0;
      });
      Clica(Tela(F), "BtnEtiquetas");
      DefineAberturaRotinas(AbreRotinaPorNome);
      F.Close();
    });
    AbreCadProdutos(nullptr, C.Produto, false);
    EXPECT_EQ(Chamadas, C.Chamadas);
  }
}

// The "Cria Produto" menu's duplication and creation from an XML file reach
// their routines from the reduced screen, the duplication with the product.
TEST_F(CadProdutosReduzido, MenuCriaProduto) {
  const struct {
    const char* Item;
    const char* Chamada;
  } Casos[] = {{"imDuplicaProduto", "AbreDuplicaProduto 1"}, {"imCriaProdutoPeloXML", "AbreImportaProdutosPeloXML"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Item);
    std::vector<std::string> Chamadas;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
        // The import from XML is called with no values, so its name is recorded alone; reading the
        // first value there would throw.
        Chamadas.push_back(Valores.empty() ? Rotina : Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
        return 0;
      });
      TDriverSemJanela::Procura<TMenuItem>(F, C.Item)->Click();
      DefineAberturaRotinas(AbreRotinaPorNome);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Chamadas, std::vector<std::string>{C.Chamada});
  }
}

// A family code takes the next code of its level and leaves only the date,
// barcode, reference and unit editable; a final code all of them.
TEST_F(CadProdutosReduzido, CodigoDeFamiliaTravaOsCampos) {
  // The levels take 3, 4 and 4 characters, separators included: "01." then "002." then "0001".
  // Only a code that reaches the third level is final, as that level ends without a period.
  Sessao.Executa({
      "delete from NIVELMASCARAPRODUTO",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
  });
  int Chave = 20;
  for (const char* Codigo : {"01.", "01.002.", "01.002.0001", "01.002.0003", "01.005."})
    Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (" +
                    std::to_string(++Chave) + ", 1, '" + Codigo + "', 'Nível')"});
  // A combo is judged by its inner edit, since that is the part that shows whether the user can
  // type in it; the other controls answer for themselves.
  const auto Habilitado = [](TCadProdutos& T, const char* Nome) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) return Combo->Edit()->Enabled();
    return C->Enabled();
  };
  // The next code is one above the highest, and holes stay open. Under "01." the second level has
  // 002 and 005, which gives "01.006." and not 003; under "01.002." the last level has 0001 and
  // 0003, which gives "01.002.0004" and not 0002.
  const struct {
    const char* Digitado;
    const char* Codigo;
    bool Familia;
  } Casos[] = {{"01.", "01.006.", true}, {"01.002.", "01.002.0004", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    std::string Codigo;
    std::vector<std::string> Travados, Livres;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnInclue");
      T.FocusControl(T.ControleDoCampo("CodigoProduto"));
      Campo(T, "CodigoProduto").SetAsString(C.Digitado);
      T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
      // The code is trimmed before comparing, so that padding to the mask's width does not count.
      Codigo = Utf8::Apara(Campo(T, "CodigoProduto").AsString());
      // The last four names are those a family locks, in the same order as DaFamilia below,
      // because the vectors are compared element by element.
      for (const char* Nome : {"DbEDDataCadastro", "DbENCodigoBarra", "DbECReferencia", "DbLCBUnidadeFisicaEstoque",
                               "DBLCBMarcas", "DbENPrecoCusto", "DbLCBGrupoProdutos", "DbLCBClassFiscal"})
        (Habilitado(T, Nome) ? Livres : Travados).push_back(Nome);
      Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 0, false);
    EXPECT_EQ(Codigo, C.Codigo);
    const std::vector<std::string> DaFamilia{"DBLCBMarcas", "DbENPrecoCusto", "DbLCBGrupoProdutos", "DbLCBClassFiscal"};
    EXPECT_EQ(Travados, C.Familia ? DaFamilia : std::vector<std::string>{});
  }
}

// Price tables 1 and 2 (2 following 1 at 10 % with automatic update), two
// value decimals; product 1 priced 5,00 on table 1.
class PrecosReduzido : public CadProdutosReduzido {
protected:
  void SetUp() override {
    // The base rows must exist first: table 2 refers to table 1, and the updates of the settings
    // and of product 1 would otherwise touch no row.
    CadProdutosReduzido::SetUp();
    Sessao.Executa({
        "update CONFIGURACAOLOJA set CASASDECIMAISVALORES = 2",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, FK_TABELAPRECOPRINCIPAL,"
        " PERCDIFTABPRINCIPAL, ATUALIZACAOAUTOMATICA) values (2, 1, 2, 'ATACADO', 1, 10, 'S')",
        "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA2 = 2",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, DATAATUALIZACAO,"
        " TIPOATUALIZACAO) values (51, 1, 1, 5, 0, '2026-01-02', 'A')",
        "update PRODUTOS set PRECOCUSTO = 1 where PK = 1",
    });
    // The reload made by the base SetUp ran before table 2 and the two decimals were written, so
    // it is needed again.
    RecarregaConfiguracaoLoja();
  }
  static TKvEditNum& Edit(TCadProdutos& T, const char* Nome) { return *TDriverSemJanela::Procura<TKvEditNum>(T, Nome); }
  // The value typed into the price edit and the edit left.
  static void Digita(TCadProdutos& T, const char* Nome, double Valor) {
    // The order matters: focus, value, exit. The screen reacts when the edit is left, so a value
    // assigned without this round trip would not yet have moved the other prices.
    T.FocusControl(&Edit(T, Nome));
    Edit(T, Nome).AtribuiAsFloat(Valor);
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
  }
  // Product 1 altered by Acao, then saved or, when Grava is false, cancelled.
  void Altera(const std::function<void(TCadProdutos&)>& Acao, bool Grava = true) {
    // Acao runs on the open screen between the start of the edit and its end. When Altera returns
    // the screen is closed, so the database can be queried for what was saved. Cases that pass
    // false for Grava leave product 1 as it was for the next one.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      Acao(T);
      if (Grava) Clica(T, "BtnGrava");
      else Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
  }
  std::string Precos() {
    // Each row becomes table:price:type, such as "1:10.00:M 2:11.00:M". The inner select orders
    // the rows because LIST itself does not sort, the cast fixes two decimals, and coalesce gives
    // an empty string when there are no rows.
    return Sessao.Valor("select coalesce(list(FK_TABELAPRECOVENDA || ':' || cast(VALOR as numeric(9,2)) || ':' ||"
                        " TIPOATUALIZACAO, ' '), '') from (select * from PRECOVENDA order by FK_TABELAPRECOVENDA)");
  }
};

// Price 1 typed and left: price 2 follows it by 10 %; a price left unchanged
// moves nothing; the package prices follow the prices and the quantity.
TEST_F(PrecosReduzido, Tabela2SeguePreco1EPrecosDeEmbalagem) {
  // Typing 10 gives 10 x 1.10 = 11 on table 2. Typing 5 over the stored 5 is no change, so price 2
  // stays 0. With 12 per package, 2.5 gives 2.75 on table 2 and 2.5 x 12 = 30 for the package.
  const struct {
    const char* Nome;
    double Preco1;
    double Qtde;
    double Preco2, Embalagem1;
  } Casos[] = {{"digitado", 10, 1, 11, 10}, {"inalterado", 5, 1, 0, 5}, {"embalagem", 2.5, 12, 2.75, 30}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    double Preco2 = -1, Embalagem1 = -1;
    Altera(
        [&](TCadProdutos& T) {
          // The quantity is set before the price so that the exit of the price edit computes the
          // package price with it.
          Campo(T, "QtdeEmbalagem").SetAsFloat(C.Qtde);
          Digita(T, "DbENPrecoVenda1", C.Preco1);
          Preco2 = static_cast<double>(Edit(T, "DbENPrecoVenda2").LeAsFloat());
          Embalagem1 = static_cast<double>(Edit(T, "DBENPrecoEmbalagem1").LeAsFloat());
        },
        false);
    EXPECT_NEAR(Preco2, C.Preco2, 1e-9);
    EXPECT_NEAR(Embalagem1, C.Embalagem1, 1e-9);
  }
}

// Cost and margin give the price, asked when the price is set; a cost or
// margin of 0 leaves it.
TEST_F(PrecosReduzido, PrecoPeloCustoEMargem) {
  // Cost 10 with margin 33.33 gives 13.333, rounded to the store's two decimals as 13.33; cost 20
  // with margin 50 gives 30. With cost 0 and price 7 the question still comes up, but even a "Sim"
  // leaves the 7.
  const struct {
    const char* Nome;
    double Preco1Antes, Custo, Margem;
    const char* Resposta;
    double Preco1;
  } Casos[] = {{"sem preço, sem pergunta", 0, 10, 33.33, nullptr, 13.33},
               {"margem 0", 0, 10, 0, nullptr, 0},
               {"custo 0", 7, 0, 50, "Sim", 7},
               {"com preço, sim", 7, 20, 50, "Sim", 30},
               {"com preço, não", 7, 20, 50, "Não", 7}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const size_t Antes = Roteiro.Textos().size();
    double Preco1 = -1;
    std::vector<std::string> Textos;
    Altera(
        [&](TCadProdutos& T) {
          Digita(T, "DbENPrecoVenda1", C.Preco1Antes);
          // The margin is assigned without entering or leaving its edit. Its own recalculation,
          // which asks a different question, therefore stays out of the way and leaving the cost
          // is what triggers the one expected here.
          Edit(T, "DBENMargemLucro1").AtribuiAsFloat(C.Margem);
          if (C.Resposta) Roteiro.Responde(C.Resposta);
          T.FocusControl(T.ControleDoCampo("PrecoCusto"));
          Campo(T, "PrecoCusto").SetAsFloat(C.Custo);
          T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
          Preco1 = static_cast<double>(Edit(T, "DbENPrecoVenda1").LeAsFloat());
          Textos = Desde(Antes);
        },
        false);
    EXPECT_NEAR(Preco1, C.Preco1, 1e-9);
    EXPECT_EQ(Textos, C.Resposta ? std::vector<std::string>{"Recalcula Preço de Venda ?"} : std::vector<std::string>{});
  }
}

// A changed margin recalculates its price, asked when the price is set.
TEST_F(PrecosReduzido, MargemRecalculaSeuPreco) {
  // Every case starts from cost 10, so a margin of 25 gives 10 x 1.25 = 12.5 on whichever table it
  // belongs to. The question names the table, unlike the one asked when the cost changes.
  Sessao.Executa({"update PRODUTOS set PRECOCUSTO = 10 where PK = 1"});
  const struct {
    const char* Margem;
    const char* Preco;
    double PrecoAntes;
    const char* Pergunta;
    const char* Resposta;
    double Esperado;
  } Casos[] = {{"DBENMargemLucro1", "DbENPrecoVenda1", 7, "Recalcula Preço de Venda 1 ?", "Sim", 12.5},
               {"DBENMargemLucro1", "DbENPrecoVenda1", 7, "Recalcula Preço de Venda 1 ?", "Não", 7},
               {"DBENMargemLucro2", "DbENPrecoVenda2", 0, nullptr, nullptr, 12.5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Margem) + " " + (C.Resposta ? C.Resposta : ""));
    double Preco = -1;
    std::vector<std::string> Textos;
    Altera(
        [&](TCadProdutos& T) {
          Digita(T, C.Preco, C.PrecoAntes);
          if (C.Resposta) Roteiro.Responde(C.Resposta);
          // The count is taken after the price was typed, so only what the margin's exit asks is
          // compared.
          const size_t Digitado = Roteiro.Textos().size();
          Digita(T, C.Margem, 25);
          Preco = static_cast<double>(Edit(T, C.Preco).LeAsFloat());
          Textos = Desde(Digitado);
        },
        false);
    EXPECT_NEAR(Preco, C.Esperado, 1e-9);
    EXPECT_EQ(Textos, C.Pergunta ? std::vector<std::string>{C.Pergunta} : std::vector<std::string>{});
  }
}

// The rows written at saving: a price of 0 deletes its row, a price typed
// again makes a new row of "M"; without table 2 its fields are locked, it
// shows "Tabela não definida." and gets no row.
TEST_F(PrecosReduzido, GravaAsLinhasDasDuasTabelas) {
  // Price 1 is zeroed before price 2, because leaving price 1 may rewrite price 2 through the
  // automatic update. Typing 0 into price 2 last makes sure that it ends at 0 too.
  Altera([&](TCadProdutos& T) {
    Digita(T, "DbENPrecoVenda1", 0);
    Digita(T, "DbENPrecoVenda2", 0);
  });
  EXPECT_EQ(Precos(), "");
  // Only price 1 is typed, yet two rows appear: price 2 follows at 11 and is saved with it. The
  // fixture's row had type 'A' and a fixed date, so the 'M' and today's date prove these rows are
  // new.
  Altera([&](TCadProdutos& T) { Digita(T, "DbENPrecoVenda1", 10); });
  EXPECT_EQ(Precos(), "1:10.00:M 2:11.00:M");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDA where DATAATUALIZACAO = current_date"), "2");
  Sessao.Executa({"delete from PRECOVENDA", "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA2 = null"});
  RecarregaConfiguracaoLoja();
  std::string Nome;
  // Both flags start as true, so the checks that the fields are locked cannot pass unless the
  // handler has read the controls.
  bool Preco2 = true, Comissao2 = true;
  Altera([&](TCadProdutos& T) {
    Nome = TDriverSemJanela::Procura<TEdit>(T, "ECTabelaPreco2")->Text();
    Preco2 = Edit(T, "DbENPrecoVenda2").Enabled();
    Comissao2 = Edit(T, "DbENPercentualComissao2").Enabled();
    // A margin for the table that does not exist is typed on purpose: together with price 1 at 8
    // it must still yield a single row, "1:8.00:M".
    Digita(T, "DBENMargemLucro2", 20);
    Digita(T, "DbENPrecoVenda1", 8);
  });
  EXPECT_EQ(Nome, "Tabela não definida.");
  EXPECT_FALSE(Preco2);
  EXPECT_FALSE(Comissao2);
  EXPECT_EQ(Precos(), "1:8.00:M");
  // Table 2 the same as table 1: its row is written once, with price 1.
  Sessao.Executa({"delete from PRECOVENDA", "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA2 = 1"});
  RecarregaConfiguracaoLoja();
  // Two different prices are typed for what is one table. Were both written, there would be a
  // second row for table 1 or a 4 in place of the 9.
  Altera([&](TCadProdutos& T) {
    Digita(T, "DbENPrecoVenda1", 9);
    Digita(T, "DbENPrecoVenda2", 4);
  });
  EXPECT_EQ(Precos(), "1:9.00:M");
}

// An invoice item's product on the reduced screen: the supplier's code as
// the reference, the description whole and cut to 60, the unknown NCM
// created, the supplier row added, an item without GTIN without barcode,
// the save closing with the grid item's key.
TEST_F(CadProdutosReduzido, ProdutoDoItemDaNota) {
  // The prefix has 19 characters, so the 61 added make 80: longer than the 60 kept in the short
  // description, which lets the two be told apart after saving.
  const std::string Descricao = "ADITIVO PARA MOTOR " + std::string(61, 'X');
  ASSERT_EQ(Utf8::Tamanho(Descricao), 80u);
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    TCadProdutos& T = Tela(F);
    EXPECT_EQ(std::string(F.Classe().Nome()), "TCadProdutosReduzido");
    // Inside the handler a failed ASSERT leaves only the lambda, not the test. The checks after
    // the call then still run, and the assertion on the key ends the test.
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Campo(T, "Referencia").AsString(), "adt001");
    EXPECT_EQ(Utf8::Apara(Campo(T, "CodigoProduto").AsString()), "");
    EXPECT_EQ(Campo(T, "CodigoBarra").AsLargeInt(), 0);
    EXPECT_EQ(Campo(T, "FK_UnidadeSaida").AsInteger(), 9);
    // Visiting the short description without changing it keeps the whole description.
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbECDescricaoReduzida")));
    T.FocusControl(dynamic_cast<TWinControl*>(T.FindComponent("DbENCodigoBarra")));
    // The code has to be typed because the fixture's setting 'R' sends the supplier's code to the
    // reference and leaves the product code empty.
    Campo(T, "CodigoProduto").SetAsString("ADT001");
    Clica(T, "BtnGrava");
    EXPECT_EQ(T.ModalResult(), mrOk) << ::testing::PrintToString(Roteiro.Textos());
    // A successful save closes the screen by itself with mrOk. If it was refused, the insertion is
    // cancelled here so that the test can go on to report the messages.
    if (T.ModalResult() != mrOk) Cancela(T);
  });
  const int Item =
      CadastraProdutoDoItemXML(nullptr, "adt001", Descricao, "SEM GTIN", 9, "38150000", "0100500", 2, 5, 12.5, 7);
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  // The queries below are built from this key, so the test stops here when no item was created.
  ASSERT_GT(Item, 0);
  // Looking the product up through GRADEPRODUTO shows that the number answered is the item's key
  // and not the product's.
  EXPECT_EQ(Sessao.Valor("select P.DESCRICAO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                         " where G.PK = " + std::to_string(Item)),
            Descricao);
  EXPECT_EQ(Sessao.Valor("select P.DESCRICAOALTERNATIVA || '|' || P.REFERENCIA || '|' || C.CODIGO || '|' || P.CEST"
                         " from PRODUTOS P join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI"
                         " where P.CODIGOPRODUTO = 'ADT001'"),
            Utf8::Copia(Descricao, 0, 60) + "|adt001|38150000|0100500");
  EXPECT_EQ(Sessao.Valor("select F.REFERENCIA || ' ' || F.FORNECEDORPADRAO from FORNECEDORPRODUTO F"
                         " join PRODUTOS P on P.PK = F.FK_PRODUTOS where P.CODIGOPRODUTO = 'ADT001' and F.FK_ENTIDADES = 7"),
            "adt001 N");
}

// The prefilled insertion as it opens: the supplier's code where the store
// sends it, the barcode's type by its length, a CEST with digits kept as
// received and one without searched for the NCM, the origin and situation
// when given (else the insertion's defaults); without a default price table
// nothing is inserted and leaving answers 0.
TEST_F(CadProdutosReduzido, AberturaDoProdutoDoItemDaNota) {
  // The NCM is stored with the same punctuation the calls use, so it must be found as row 101
  // instead of created. The CEST row carries only the first four digits, '3815', and must still be
  // found for the full NCM.
  Sessao.Executa({"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (101, '3815.00.00', 'ADITIVOS')",
                  "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '3815', 'Aditivos')"});
  // With "C" the supplier's code becomes the product code in capitals; with "X" it goes to neither
  // code nor reference. The 13-digit barcode gives type 2 and the 8-digit ones type 3. An empty
  // CEST is looked up and becomes 0100100, while "01.001.00" stays as received, and zeros for
  // origin and situation turn into 1 and 1.
  const struct {
    const char* Destino;  // DestinoCodProdImportaXML
    bool TabelaPadrao;
    const char* Barras;
    const char* CEST;
    int Origem, Situacao;
    bool Insere;
    const char* Valores;  // code|reference|barcode|type|NCM|CEST|origin|situation
    std::vector<std::string> Textos;
  } Casos[] = {
      {"C", true, "7891000300107", "", 0, 0, true, "ADT001||7891000300107|2|101|0100100|1|1", {}},
      {"X", true, "78900017", "01.001.00", 3, 5, true, "||78900017|3|101|01.001.00|3|5", {}},
      {"R", false, "78900017", "", 0, 0, false, "", {"Tabela de Preço default não definida."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Destino);
    Sessao.Executa({std::string("update CONFIGURACAOGERAL set DESTINOCODPRODIMPORTAXML = '") + C.Destino + "'",
                    std::string("update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = ") + (C.TabelaPadrao ? "1" : "null")});
    RecarregaConfiguracaoLoja();
    const size_t Antes = Roteiro.Textos().size();
    bool Inserindo = false;
    std::string Valores;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Inserindo = T.DataSet().State() == TDataSetState::dsInsert;
      if (Inserindo) {
        std::vector<std::string> Lidos;
        // The fields are read in the order of the Valores column, since the joined string is
        // compared whole.
        for (const char* Nome : {"CodigoProduto", "Referencia", "CodigoBarra", "FK_TipoCodigoBarras",
                                 "FK_ClassificacaoFiscalIPI", "CEST", "FK_OrigemMercadoria", "FK_SituacaoTributariaIcms"})
          Lidos.push_back(Utf8::Apara(Campo(T, Nome).AsString()));
        Valores = Junta(Lidos);
        Cancela(T);
      }
      F.Close();
    });
    const int Item = CadastraProdutoDoItemXML(nullptr, "adt001", "ADITIVO", C.Barras, 9, "3815.00.00", C.CEST, C.Origem,
                                              C.Situacao, 2.5, 0);
    // None of the cases saves, so 0 is the answer in each, whether the insertion was cancelled or
    // did not start.
    EXPECT_EQ(Item, 0);
    EXPECT_EQ(Inserindo, C.Insere);
    EXPECT_EQ(Valores, C.Valores);
    std::vector<std::string> Textos = Desde(Antes);
    // Leaving the insertion asks before cancelling.
    if (C.Insere && !Textos.empty() && Textos.back() == "Deseja Cancelar a Operação ?") Textos.pop_back();
    EXPECT_EQ(Textos, C.Textos);
  }
  // Still one classification and one product after all the cases: the NCM was reused and the
  // cancelled insertions left nothing behind.
  EXPECT_EQ(Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS"), "1");
}

// "Pela Código de Barras": a product's barcode moves to that product; a
// reference table's starts a new one with its description, barcode, type by
// length and NCM (created when unknown), its code the next free one of the
// level, whatever the barcode.
TEST_F(CadProdutosReduzido, CriaProdutoPeloCodigoDeBarras) {
  // The procedure gives one row for a barcode found in the reference table and none for an unknown
  // one. The barcode of product 1 is deliberately absent from that table, so the first case can
  // only be answered by the product itself.
  Sessao.ConfiguraTabelas({
      "create table PRODUTOSREFERENCIA (EAN varchar(14), DESCRICAO varchar(60), NCM varchar(10))",
      "insert into PRODUTOSREFERENCIA values ('78900017', 'LEITE INTEGRAL', '0401.10.10')",
      "create procedure P_PRODUTOSPOREAN (SPESQUISA varchar(14))"
      " returns (SCODIGOBARRA varchar(14), SDESCRICAO varchar(60), SNCM varchar(10)) as begin"
      " for select EAN, DESCRICAO, NCM from PRODUTOSREFERENCIA where EAN = :SPESQUISA"
      " into :SCODIGOBARRA, :SDESCRICAO, :SNCM do suspend; end",
  });
  Sessao.Executa({"update GRADEPRODUTO set CODIGOBARRA = 7891000100103 where PK = 11",
                  "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA,"
                  " FK_TIPOPRODUTO) values (2, 1, 'PRF002', 'PORCA', 'PORCA', 1)"});
  // The new code is "000001": the level of six characters is filled with the first free number,
  // although "PRF001" and "PRF002" are already taken by other products.
  const struct {
    const char* Barras;
    int Produto;          // the product shown after the search, 0 a new one
    const char* Valores;  // code|descriptions|barcode|type|NCM code
  } Casos[] = {{"7891000100103", 1, ""},
               {"78900017", 0, "000001|LEITE INTEGRAL|LEITE INTEGRAL|78900017|3|0401.10.10"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Barras);
    int Produto = -1;
    std::string Valores;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      // A second handler is set from inside the first, for the search window. It must be in place
      // before the menu item is clicked, as that click opens the window and the lines after it
      // read the result of the search.
      Janelas.QuandoAbrir([&C](TCustomForm& P) {
        auto& Pesquisa = dynamic_cast<TSelProdutosPorEAN&>(P);
        Pesquisa.EdCodigoBarras->SetText(C.Barras);
        Pesquisa.BtnPesquisa->Click();
        // The search may already have given the window its result; the confirmation is clicked
        // only while there is none.
        if (Pesquisa.ModalResult() == mrNone) Pesquisa.BtnConfirma->Click();
      });
      TDriverSemJanela::Procura<TMenuItem>(F, "imCriaProdutoPeloCodigoBarras")->Click();
      const bool Inserindo = T.DataSet().State() == TDataSetState::dsInsert;
      Produto = Inserindo ? 0 : T.DataSet().Pk();
      if (Inserindo) {
        // The key of a classification just created cannot be known beforehand, so its code is
        // fetched and compared in its place.
        const std::string NCM = Sessao.Valor("select CODIGO from CLASSIFICACAOFISCALIPI where PK = " +
                                             Campo(T, "FK_ClassificacaoFiscalIPI").AsString());
        Valores = Junta({Utf8::Apara(Campo(T, "CodigoProduto").AsString()), Campo(T, "Descricao").AsString(),
                         Campo(T, "DescricaoAlternativa").AsString(), Campo(T, "CodigoBarra").AsString(),
                         Campo(T, "FK_TipoCodigoBarras").AsString(), NCM});
        Cancela(T);
      }
      F.Close();
    });
    // The screen opens on product 2, so ending on product 1 in the first case proves that it
    // moved.
    AbreCadProdutos(nullptr, 2, false);
    EXPECT_EQ(Produto, C.Produto);
    EXPECT_EQ(Valores, C.Valores);
  }
}

// Grids in use, product 1 offering TAMANHO's GRANDE and PEQUENO: "Gerar
// Grade" makes its two items, saved with their attribute links; a failure
// writing the links stops the save before the commit, leaving nothing of
// the items in the database.
TEST_F(CadProdutosReduzido, FalhaNasLigacoesDaGradeNaoGravaOsItens) {
  Sessao.Executa({
      "update CONFIGURACAOLOJA set GRADEPRODUTO = 'S', GRADESEQUENCIAL = 'N'",
      "update MASCARAPRODUTO set TAMANHOGRADE = 2",
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
      " values (1, 1, 1, 'TAMANHO', 'TAM', 2)",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1, 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2, 'PEQUENO', 'P')",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (101, 1, 1)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (201, 11, 101)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (202, 12, 101)",
      "create exception E_COMPOSICAO 'Composição recusada'",
      "grant usage on exception E_COMPOSICAO to public",
  });
  RecarregaConfiguracaoLoja();
  const struct {
    bool Recusa;
    bool Gravou;
    const char* Itens;  // items of product 1 with an attribute link
  } Casos[] = {{true, false, "0"}, {false, true, "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Recusa);
    // The trigger is created again for each case, active for the refusal and inactive for the
    // success. It fires when a link row is updated with its attribute filled in, which is later
    // than the creation of the items, so the failure comes in the middle of the save.
    Sessao.Executa({std::string("create or alter trigger T_RECUSA_COMPOSICAO for COMPOSICAOGRADEPRODUTO") +
                    (C.Recusa ? " active" : " inactive") +
                    " before update as begin if (new.FK_ATRIBUTOSGRADEPOSSIVEISPRODU is not null) then"
                    " exception E_COMPOSICAO; end"});
    // The opposite of the expected outcome, so that a handler that does not run is noticed.
    bool Gravou = !C.Gravou;
    int Gerados = 0;
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TCadProdutos& T = Tela(F);
      Clica(T, "BtnAltera");
      auto* Pagina = TDriverSemJanela::Procura<TTabSheet>(T, "TabGrade");
      Pagina->PageControl()->SetActivePage(Pagina);
      // Generating the grid opens a window with a timer. The handler fires the timer by hand, so
      // the test does not depend on real time passing.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Clica(T, "BtnGeraGradesPossiveis");
      // One attribute type with two values offered gives two items, GRANDE and PEQUENO. They are
      // counted before saving, so the generation is checked even in the case whose save fails.
      Gerados = T.cdsComposicaoGradeProdutoAux.RecordCount();
      Clica(T, "BtnGrava");
      Gravou = T.DataSet().State() == TDataSetState::dsBrowse;
      // Cancelling after the refusal discards the items still held by the screen, so the second
      // case starts from the same product without grid items.
      if (!Gravou) Cancela(T);
      F.Close();
    });
    AbreCadProdutos(nullptr, 1, false);
    EXPECT_EQ(Gerados, 2);
    EXPECT_EQ(Gravou, C.Gravou) << ::testing::PrintToString(Desde(Antes));
    const std::vector<std::string> Textos = Desde(Antes);
    // The database's text may come wrapped in a longer message, so it is searched for within each
    // one; the count also makes sure that the failure is shown exactly once.
    EXPECT_EQ(std::count_if(Textos.begin(), Textos.end(),
                            [](const std::string& T) { return T.find("Composição recusada") != std::string::npos; }),
              C.Recusa ? 1 : 0);
    // Item 11 of the fixture has no attribute link, so the join leaves it out and only the
    // generated items are counted: 0 after the refusal, 2 after the save.
    EXPECT_EQ(Sessao.Valor("select count(distinct G.PK) from GRADEPRODUTO G join COMPOSICAOGRADEPRODUTO C"
                           " on C.FK_GRADEPRODUTO = G.PK where G.FK_PRODUTOS = 1"),
              C.Itens);
    // A link row without its attribute would be the trace of a save stopped halfway, so there must
    // be none in either case.
    EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO where FK_ATRIBUTOSGRADEPOSSIVEISPRODU is null"),
              "0");
  }
}

}  // namespace
