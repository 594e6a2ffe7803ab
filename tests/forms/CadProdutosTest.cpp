// The product registration: how it opens (the store's other product
// screens in its place, the product's or the grid item's key answered, one
// form per owner chain), the code mask as the code's picture, and the entry
// of the code: the automatic code, the next code of a family, the checks
// that keep the focus, and the product, family and service layouts.
#include "forms/produtos/CadProdutos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1 (group 1) with its settings rows; products 1 and 2 with their
// items 11 and 21.
class CadProdutos : public ::testing::Test {
protected:
  // The item keys 11 and 21 differ from the product keys 1 and 2, so an answered key tells which
  // of the two was meant. The settings are read again last because the rows they come from have
  // only just been inserted; derived fixtures call this first and add their own rows afterwards.
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (1, 1, '0001', 'Parafuso', 'Parafuso')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (2, 1, '0002', 'Arame', 'Arame')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, '0001', 'Parafuso')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (21, 2, '0002', 'Arame')",
    });
    RecarregaConfiguracaoLoja();
  }
  // A setting of that table of company 1, the store's settings read again.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    // Atribuicao goes into the statement as it stands, so text values need their own quotes and
    // several columns can be set at once, separated by commas. Without the second step the store
    // functions would go on answering from the settings read earlier.
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Looks for the exact request text among those the session recorded. Callers ask only when the
  // session does not run over TCP.
  bool ModuloAberto() const {
    const auto& P = Sessao.Pedidos();
    return std::find(P.begin(), P.end(), "AbreModulo DMCadProdutos") != P.end();
  }

  // Declared before the window driver and the script, and in the base of the fixtures that hold a
  // screen, so it is destroyed last: a screen kept in a derived fixture's Tela goes while all
  // three still exist.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The opener is replaced by a recorder that answers 77, a key no fixture row has, so getting 77
// back proves that the other screen's answer was passed on unchanged. Each case opens twice,
// directly and through the catalogue, hence the two recorded calls with equal values.
TEST_F(CadProdutos, TipoDeTelaDaLojaAbreAOutraTelaComOsMesmosValores) {
  struct Chamada {
    std::string Rotina;
    std::vector<TValorRotina> Valores;
  };
  std::vector<Chamada> Chamadas;
  DefineAberturaRotinas([&Chamadas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    // An unexpected routine ends the test with an exception instead of being recorded, so a wrong
    // route cannot pass as a harmless extra call.
    if (Rotina != "AbreCadProdutosReduzido" && Rotina != "AbreCadProdutosECF") throw std::logic_error(Rotina);
    Chamadas.push_back({Rotina, Valores});
    return 77;
  });
  const struct {
    const char* Tipo;
    const char* Rotina;
    int Chave;
    bool RetornaGrade;
  } Casos[] = {{"R", "AbreCadProdutosReduzido", 1, true}, {"E", "AbreCadProdutosECF", 2, false},
               {"E", "AbreCadProdutosECF", 0, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + " " + std::to_string(C.Chave));
    Configura("CONFIGURACAOGERAL", std::string("TIPOTELAPRODUTO = '") + C.Tipo + "'");
    // The list is emptied for each case because the count of two below covers one case only.
    Chamadas.clear();
    EXPECT_EQ(AbreCadProdutos(nullptr, C.Chave, C.RetornaGrade), 77);
    // The catalogue's entry routes the same way.
    AbreRotina("AbreCadProdutos", nullptr, {C.Chave, C.RetornaGrade ? 1 : 0});
    ASSERT_EQ(Chamadas.size(), 2u);
    for (const Chamada& Ch : Chamadas) {
      EXPECT_EQ(Ch.Rotina, C.Rotina);
      EXPECT_EQ(Ch.Valores, (std::vector<TValorRotina>{C.Chave, C.RetornaGrade ? 1 : 0}));
    }
  }
  // Neither the product screen nor its data module may have been opened on the way to the other
  // screen: the choice has to be made before both.
  EXPECT_TRUE(Janelas.Mostrados().empty());
  if (!Sessao.PorTcp()) {
    EXPECT_FALSE(ModuloAberto());
  }
  // The recorder refers to the local Chamadas, which ends with this test, so the opening by name
  // is put back before returning.
  DefineAberturaRotinas(AbreRotinaPorNome);
}

TEST_F(CadProdutos, RespondeOProdutoOuOItemDaGrade) {
  // With RetornaGrade off, returning product 1 answers its own key 1; with it on, the answer is
  // the key of its grid item, 11. The last case closes the form without the return button and gets
  // 0 even though product 2 has item 21.
  const struct {
    int Chave;
    bool RetornaGrade;
    bool Retorna;
    int Resposta;
  } Casos[] = {{1, false, true, 1}, {1, true, true, 11}, {2, true, true, 21}, {2, true, false, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Chave) + (C.RetornaGrade ? " grade" : "") + (C.Retorna ? " retorna" : ""));
    std::string Mostrado;
    // The handler has to be in place before the call, since it is what ends the form: either the
    // return button or Close lets AbreCadProdutos come back with its answer. The code is copied
    // out here because the form is not available after the call.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TTelaGenerica&>(F);
      Mostrado = Tela.DataSet().FieldByName("CodigoProduto").AsString();
      if (C.Retorna) TDriverSemJanela::Procura<TCustomButton>(F, "BtnRetornaRegistro")->Click();
      else F.Close();
    });
    EXPECT_EQ(AbreCadProdutos(nullptr, C.Chave, C.RetornaGrade), C.Resposta);
    EXPECT_EQ(Mostrado, C.Chave == 1 ? "0001" : "0002");
  }
  if (!Sessao.PorTcp()) {
    EXPECT_TRUE(ModuloAberto());
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(CadProdutos, SegundaTelaNaCadeiaDeDonosRecusada) {
  // Starts at -1 so that the 0 checked below can only come from the inner call, not from a handler
  // that did not run.
  int Segunda = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // The open form is passed as the owner, which puts the second request in the same owner chain.
    // It is refused with a message and 0, and only the first form is counted as shown.
    Segunda = AbreCadProdutos(&F, 2, false);
    F.Close();
  });
  EXPECT_EQ(AbreCadProdutos(nullptr, 1, false), 0);
  EXPECT_EQ(Segunda, 0);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tela já encontra-se aberta."});
}

TEST_F(CadProdutos, MascaraDaEmpresaEOPictureDoCodigo) {
  std::string Picture;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Picture = dynamic_cast<TKvCustomEditChar&>(*dynamic_cast<TTelaGenerica&>(F).ControleDoCampo("CodigoProduto"))
                  .Picture();
    F.Close();
  });
  AbreCadProdutos(nullptr, 1, false);
  // Without a mask for the company the code accepts twenty characters of picture N.
  EXPECT_EQ(Picture, std::string(20, 'N'));
  // A level's size includes its trailing dot except on the last one: size 3 alphanumeric gives
  // "XX.", size 4 numeric gives "999.", and the last size 4 gives "9999". Together they make
  // XX.999.9999. No settings reload is needed here; the next screen opened finds the mask.
  Sessao.Executa({
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
  });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Picture = dynamic_cast<TKvCustomEditChar&>(*dynamic_cast<TTelaGenerica&>(F).ControleDoCampo("CodigoProduto"))
                  .Picture();
    F.Close();
  });
  AbreCadProdutos(nullptr, 1, false);
  EXPECT_EQ(Picture, "XX.999.9999");
}

// The mask XX.999.9999 of company 1 with its family and product codes.
class CodigoProduto : public CadProdutos {
protected:
  // The base rows come first because the mask and the products refer to company 1 and group 1.
  void SetUp() override {
    CadProdutos::SetUp();
    Sessao.Executa({
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
    });
    // The key is incremented before use, so the five rows take 101 to 105, clear of the products 1
    // and 2 and of the 3 that a test inserts. Codes ending in a dot are families. The gaps are
    // deliberate test data: 01.002.0002 is free, and 01.003. and 01.004. are free below 01.005.
    int Chave = 100;
    for (const char* Codigo : {"01.", "01.002.", "01.002.0001", "01.002.0003", "01.005."})
      Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (" +
                      std::to_string(++Chave) + ", 1, '" + Codigo + "', 'Nível " + Codigo + "')"});
  }
  // The screen shown in insert mode, the focus on the code.
  void Inclui() {
    // Key 0 opens the screen without asking for a particular product. The order is the one the
    // other helpers follow too: open, prepare, show, and only then press a button or move the
    // focus. The function returns void because ASSERT_TRUE can only be used in such functions.
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Prepara(false);
    Tela->Show();
    TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnInclue")->Click();
    Tela->FocusControl(Tela->ControleDoCampo("CodigoProduto"));
  }
  // The code typed and left for the description; whether the focus left it.
  bool Digita(const std::string& Codigo) {
    // The field is written directly, so nothing is checked until the focus moves on to the
    // description. That move runs the checks of the code; a refusal leaves the code as the active
    // control and the result is false. Focusing the code first makes sure there is an exit even
    // when the previous step ended elsewhere.
    Tela->FocusControl(Tela->ControleDoCampo("CodigoProduto"));
    Campo("CodigoProduto").SetAsString(Codigo);
    Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
    return Tela->ActiveControl() != Tela->ControleDoCampo("CodigoProduto");
  }
  TField& Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome); }
  // A lookup's own edit tells (the combo stays enabled for its buttons).
  bool Habilitado(const char* Campo) {
    TWinControl* Controle = Tela->ControleDoCampo(Campo);
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(Controle)) return Combo->Edit()->Enabled();
    return Controle->Enabled();
  }

  // Assigning a new screen builds it before the old one is destroyed, so for a moment two exist.
  // Both are created without an owner and therefore do not share an owner chain.
  std::unique_ptr<TCadProdutos> Tela;
};

TEST_F(CodigoProduto, FamiliaRecebeOProximoCodigoETravaAsPaginas) {
  Inclui();
  // "01." is an existing first-level family, so leaving the field replaces it with the next code
  // one level down. The highest there is 005, giving 01.006.; the free 003 and 004 are not filled.
  // The result still ends in a dot, so the family layout applies.
  ASSERT_TRUE(Digita("01."));
  EXPECT_EQ(Campo("CodigoProduto").AsString(), "01.006.");
  for (const char* C : {"DescricaoAlternativa", "CodigoBarra", "Referencia", "Descricao", "DataCadastro"}) {
    SCOPED_TRACE(C);
    EXPECT_TRUE(Habilitado(C));
  }
  for (const char* C : {"Dimensao", "FK_TipoProduto", "CodigoServico", "TributadoInss", "UsaModelagemDinamica"}) {
    SCOPED_TRACE(C);
    EXPECT_FALSE(Habilitado(C));
  }
  // This field stays open for a family although it belongs to neither list above; it closes only
  // in the service layout.
  EXPECT_TRUE(Habilitado("FabricacaoPropria"));
  // A code with all three levels filled is kept as typed and turns the same record from family
  // into product, which has to reopen what the family layout closed. The service code remains
  // closed.
  ASSERT_TRUE(Digita("01.002.0009"));
  EXPECT_EQ(Campo("CodigoProduto").AsString(), "01.002.0009");
  for (const char* C : {"Dimensao", "FK_TipoProduto", "UsaModelagemDinamica", "FabricacaoPropria"}) {
    SCOPED_TRACE(C);
    EXPECT_TRUE(Habilitado(C));
  }
  EXPECT_FALSE(Habilitado("CodigoServico"));
  EXPECT_EQ(Campo("TributadoInss").AsString(), "N");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// "Cancela" needs no layout of its own: browsing disables every field, and
// the next edit lays the pages out for the record it edits (a product after
// a service family was cancelled).
TEST_F(CodigoProduto, CancelaVoltaAoLayoutDeProduto) {
  const char* const Campos[] = {"Dimensao", "FK_TipoProduto", "UsaModelagemDinamica", "FK_UnidadeCompra",
                                "MinimoEstoque"};
  // The minimum stock is open only for products that control stock, so product 1 needs the flag
  // for MinimoEstoque to be enabled at the end.
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 1"});
  Inclui();
  ASSERT_TRUE(Digita("01."));
  // Type 10 is the service type in these tests. Passing the focus through the type control and out
  // again does what a user does after choosing, so the layout is worked out from the new type.
  Campo("FK_TipoProduto").SetAsInteger(10);
  Tela->FocusControl(Tela->ControleDoCampo("FK_TipoProduto"));
  Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
  ASSERT_FALSE(Habilitado("Dimensao"));
  // The answer is scripted before the click because the cancel asks its question while the click
  // is still running.
  Roteiro.Responde("Sim");
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  for (const char* C : Campos) {
    SCOPED_TRACE(C);
    EXPECT_FALSE(Habilitado(C));
  }
  // The cancelled record was a service family and product 1 is neither, so any layout left over
  // from it would show up as a disabled field once the edit begins.
  Tela->Barra().VaiParaRegistro(1, true);
  ASSERT_EQ(Campo("CodigoProduto").AsString(), "0001");
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  for (const char* C : Campos) {
    SCOPED_TRACE(C);
    EXPECT_TRUE(Habilitado(C));
  }
  // Being enabled is not enough for the units: the mark that makes them mandatory must be on as
  // well for a product.
  for (const char* C : {"FK_UnidadeCompra", "FK_UnidadeEstoque", "FK_UnidadeSaida"}) {
    SCOPED_TRACE(C);
    EXPECT_TRUE(dynamic_cast<TKvDbLookupComboBox&>(*Tela->ControleDoCampo(C)).Kovra()->Obrigatorio());
  }
}

TEST_F(CodigoProduto, ServicoTemOLayoutDeServico) {
  Inclui();
  // The record starts as an ordinary product, so the checks below see the change of layout caused
  // by the type alone: the service code and the INSS flag open, while the dimension and own
  // manufacture close.
  ASSERT_TRUE(Digita("01.002.0009"));
  Campo("FK_TipoProduto").SetAsInteger(10);
  Tela->FocusControl(Tela->ControleDoCampo("FK_TipoProduto"));
  Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
  for (const char* C : {"CodigoServico", "TributadoInss", "FK_TipoProduto", "DescricaoAlternativa", "Referencia"}) {
    SCOPED_TRACE(C);
    EXPECT_TRUE(Habilitado(C));
  }
  for (const char* C : {"Dimensao", "FabricacaoPropria"}) {
    SCOPED_TRACE(C);
    EXPECT_FALSE(Habilitado(C));
  }
}

TEST_F(CodigoProduto, CodigoRecusadoMantemOFoco) {
  Inclui();
  // The first code has a blank inside its second level, the second belongs to product 103, and the
  // third is well formed but has no registered family 02.001. above it. Each is stopped by a
  // different check and must give exactly one message.
  const struct {
    const char* Codigo;
    const char* Mensagem;
  } Casos[] = {{"01.0 2.0001", "Codigo inválido para o Produto."},
               {"01.002.0001", "Código já existe"},
               {"02.001.0001", "Erro na configuração da Familia do Produto. Nível anterior não cadastrado."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // The script keeps the texts of the whole test, so each case measures the growth from here
    // instead of an absolute count.
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_FALSE(Digita(C.Codigo));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
  }
  // The family 01.002. exists and number 0004 is free, so this code passes. It also shows that
  // three refusals in a row leave the same insertion usable.
  EXPECT_TRUE(Digita("01.002.0004"));
}

// "Duplica Produto" hands the dialog the product, the code's picture and the
// mask's variable flag, then shows the copy being altered; "Pelo XML" opens
// the import. Through the catalogue the picture reaches the dialog, whose
// copy is then shown.
TEST_F(CodigoProduto, CriaProdutoDuplicaOuImportaPeloXml) {
  std::vector<std::pair<std::string, std::vector<TValorRotina>>> Chamadas;
  // Stands in for the dialog: it inserts the copy as product 3 and answers its key, which is what
  // the screen needs in order to show the new product. Every other routine is recorded and answers
  // 0.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.emplace_back(Rotina, Valores);
    if (Rotina != "AbreDuplicaProduto") return 0;
    Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
                    " values (3, 1, '01.002.0004', 'Parafuso longo', 'Parafuso longo')"});
    return 3;
  });
  Tela = std::make_unique<TCadProdutos>(nullptr);
  ASSERT_TRUE(Tela->Abre(1));
  Tela->Prepara(false);
  Tela->Show();
  TDriverSemJanela::Procura<TMenuItem>(*Tela, "imDuplicaProduto")->Click();
  // The values are the key of the product on screen, the picture built from the mask, and 0
  // because the mask's last level has no variable size.
  EXPECT_EQ(Chamadas, (std::vector<std::pair<std::string, std::vector<TValorRotina>>>{
                          {"AbreDuplicaProduto", {1, std::string("XX.999.9999"), 0}}}));
  EXPECT_EQ(Campo("CodigoProduto").AsString(), "01.002.0004");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
  // While the copy is being edited no further product can be created from this button, so the edit
  // is cancelled below before the next menu item is used.
  EXPECT_FALSE(TDriverSemJanela::Procura<TBitBtn>(*Tela, "BtnCriaProduto")->Enabled());
  Roteiro.Responde("Sim");
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
  Chamadas.clear();
  TDriverSemJanela::Procura<TMenuItem>(*Tela, "imCriaProdutoPeloXML")->Click();
  EXPECT_EQ(Chamadas, (std::vector<std::pair<std::string, std::vector<TValorRotina>>>{
                          {"AbreImportaProdutosPeloXML", {}}}));

  // From here the real dialog opens. The change also drops the recorder, which refers to the local
  // list of calls.
  DefineAberturaRotinas(AbreRotinaPorNome);
  // The rows so far were inserted with fixed keys up to 105. Starting the sequences at 200 keeps
  // the keys generated for the copy and its item from colliding with them.
  Sessao.Executa({"alter sequence G_PRODUTOS restart with 200", "alter sequence G_GRADEPRODUTO restart with 200"});
  std::string Picture;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto* Codigo = TDriverSemJanela::Procura<TKvEditChar>(F, "ECNovoCodigo");
    Picture = Codigo->Picture();
    F.FocusControl(Codigo);
    // Only the family is typed. Its highest product is now 0004, inserted by the recorder above,
    // so the code offered on leaving the field is 01.002.0005.
    Codigo->SetText("01.002.");
    F.FocusControl(TDriverSemJanela::Procura<TKvEditChar>(F, "ECNovaDescricao"));
    // Confirming opens a further form whose timer has to be fired by hand, as no real time passes
    // here. Its handler must be set before the click, because that form appears during the click.
    Janelas.QuandoAbrir([](TCustomForm& A) { TDriverSemJanela::Procura<TTimer>(A, "Timer")->Dispara(); });
    TDriverSemJanela::Procura<TButton>(F, "BtnConfirma")->Click();
  });
  // The screen is still on product 3 after the cancel, so this makes a copy of the copy, as the
  // description checked below confirms.
  TDriverSemJanela::Procura<TMenuItem>(*Tela, "imDuplicaProduto")->Click();
  EXPECT_EQ(Picture, "XX.999.9999");
  EXPECT_EQ(Campo("CodigoProduto").AsString(), "01.002.0005");
  EXPECT_EQ(Campo("Descricao").AsString(), "Parafuso longo");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
  // The second value must be the integer grid flag; a text in its place is refused with an
  // exception.
  EXPECT_THROW(AbreRotinaPorNome("AbreCadProdutos", nullptr, {1, std::string("XX")}), std::logic_error);
}

// Products 1 and 2 of the fixture, without a mask, in the unit "PC".
class EdicaoProduto : public CodigoProduto {
protected:
  // Calls the base of its own base on purpose, which skips the mask and the codes under 01. The
  // first update has no where and gives both products the same units and bar code type. REF1 is
  // given to product 1 only, so product 2 can run into it.
  void SetUp() override {
    CadProdutos::SetUp();
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
        " values (9, 1, 'PC', 'Peça', 'N')",
        "update PRODUTOS set FK_UNIDADECOMPRA = 9, FK_UNIDADEESTOQUE = 9, FK_UNIDADESAIDA = 9, FK_TIPOCODIGOBARRAS = 1",
        "update PRODUTOS set REFERENCIA = 'REF1', FK_TIPOPRODUTO = 1 where PK = 1",
        "update PRODUTOS set FK_TIPOPRODUTO = 1 where PK = 2",
        CamposExigidosDoProduto,
    });
  }
  // The product shown and altered.
  void Altera(int Chave) {
    // A fresh screen is built for each call and reads the product from the database again, so a
    // second call in a test sees what was really saved and not values left on the previous screen.
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Prepara(false);
    Tela->Show();
    TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  }
  // The field's value left for the description (the description's for the
  // dimension); whether the focus left it.
  bool Sai(const char* Nome, const std::string& Valor) {
    // Works like Digita for any field: the write alone checks nothing, the exit does. Leaving the
    // description for itself would be no exit, so that one field uses the dimension as its target.
    // Both targets must therefore be enabled when this is called.
    Tela->FocusControl(Tela->ControleDoCampo(Nome));
    Campo(Nome).SetAsString(Valor);
    Tela->FocusControl(Tela->ControleDoCampo(std::string(Nome) == "Descricao" ? "Dimensao" : "Descricao"));
    return Tela->ActiveControl() != Tela->ControleDoCampo(Nome);
  }
  // Gives no result: a refused save is seen in the messages, in the data set still being in edit
  // state, or in the row left unchanged.
  void Grava() { TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnGrava")->Click(); }
};

// Unchecking "Controla Estoque" zeroes the limits and turns batch and serial
// control off in one step; the four follow the box.
TEST_F(EdicaoProduto, SemControleDeEstoqueSemLimitesLoteESerie) {
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S', CONTROLANUMEROSERIE = 'S',"
                  " MINIMOESTOQUE = 5, MAXIMOESTOQUE = 50 where PK = 2"});
  Altera(2);
  for (const char* Nome : {"ControlaLoteProduto", "ControlaNumeroSerie", "MinimoEstoque", "MaximoEstoque"})
    EXPECT_TRUE(Tela->ControleDoCampo(Nome)->Enabled()) << Nome;
  auto& Marca = dynamic_cast<TCustomCheckBox&>(*Tela->ControleDoCampo("ControlaEstoque"));
  // Click is used instead of writing the field so that the box's own handling runs, which is what
  // closes the four dependent controls at once.
  Marca.Click();
  ASSERT_FALSE(Marca.Checked());
  for (const char* Nome : {"ControlaLoteProduto", "ControlaNumeroSerie", "MinimoEstoque", "MaximoEstoque"})
    EXPECT_FALSE(Tela->ControleDoCampo(Nome)->Enabled()) << Nome;
  Grava();
  // One text joins the three flags and the two limits: "NNN" followed by two zero quantities with
  // six decimals. The starting values were S, S, S, 5 and 50, so all five have to change.
  EXPECT_EQ(Sessao.Valor("select CONTROLAESTOQUE || CONTROLALOTEPRODUTO || CONTROLANUMEROSERIE || ' ' || MINIMOESTOQUE"
                         " || ' ' || MAXIMOESTOQUE from PRODUTOS where PK = 2"),
            "NNN 0.000000 0.000000");
  // Opened again, the layout has to come from the saved flag, since no click happens this time.
  Altera(2);
  EXPECT_FALSE(Tela->ControleDoCampo("MinimoEstoque")->Enabled());
}

TEST_F(EdicaoProduto, ReferenciaDeOutroProdutoSoPassaComSim) {
  Altera(2);
  const std::string Pergunta =
      "Referência já informada para outro produto. \r0001 - Parafuso\rAceita esta Referência ?";
  // Answers are queued before the exit that asks for them. After "Não" the focus stays on the
  // reference, and the same value is asked about again on the next attempt.
  Roteiro.Responde("Não");
  EXPECT_FALSE(Sai("Referencia", "REF1"));
  ASSERT_EQ(Roteiro.Textos(), std::vector<std::string>{Pergunta});
  Roteiro.Responde("Sim");
  EXPECT_TRUE(Sai("Referencia", "REF1"));
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
  // Accepted while it stays; asked again after a change.
  EXPECT_TRUE(Sai("Referencia", "REF1"));
  EXPECT_TRUE(Sai("Dimensao", "10x20"));
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
  // No other product uses REF2, so it passes without a question, but it ends the acceptance given
  // to REF1. Going back to REF1 asks again, which makes the third text.
  EXPECT_TRUE(Sai("Referencia", "REF2"));
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
  Roteiro.Responde("Sim");
  EXPECT_TRUE(Sai("Referencia", "REF1"));
  EXPECT_EQ(Roteiro.Textos().size(), 3u);
}

TEST_F(EdicaoProduto, DescricaoReduzidaSegueADescricao) {
  Altera(2);
  const std::string Longa = "Arame galvanizado\r\nrolo de 1 kg para cerca e amarrações diversas em obra";
  // The line break becomes a single space and the result is cut at 60 characters, which ends in
  // the middle of "diversas". The short description follows here because it still equalled the old
  // description, "Arame".
  EXPECT_TRUE(Sai("Descricao", Longa));
  EXPECT_EQ(Campo("DescricaoAlternativa").AsString(),
            "Arame galvanizado rolo de 1 kg para cerca e amarrações diver");
  // Now the short description has a text of its own, different from the description, and the next
  // change of the description must leave it alone.
  Campo("DescricaoAlternativa").SetAsString("Arame");
  EXPECT_TRUE(Sai("Descricao", "Arame recozido"));
  EXPECT_EQ(Campo("DescricaoAlternativa").AsString(), "Arame");
}

TEST_F(EdicaoProduto, ValoresRecusadosNaBarraDeStatus) {
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 2"});
  Altera(2);
  // Equal weights pass while equal stock limits are refused, and a maximum of 0 passes with a
  // minimum of 5, so 0 counts as no maximum. The order matters too: every refused case is followed
  // by an accepted one for the same field, which lets the focus go before another field is tried.
  const struct {
    const char* Saida;
    std::vector<std::pair<const char*, const char*>> Valores;
    bool Recusa;
  } Casos[] = {
      {"PesoBrutoKg", {{"PesoLiquidoKg", "2"}, {"PesoBrutoKg", "1"}}, true},
      {"PesoBrutoKg", {{"PesoLiquidoKg", "1"}, {"PesoBrutoKg", "1"}}, false},
      {"MaximoEstoque", {{"MinimoEstoque", "5"}, {"MaximoEstoque", "0"}}, false},
      {"MaximoEstoque", {{"MinimoEstoque", "5"}, {"MaximoEstoque", "5"}}, true},
      {"MaximoEstoque", {{"MinimoEstoque", "5"}, {"MaximoEstoque", "6"}}, false},
      {"PercentualDesmembro", {{"PercentualDesmembro", "100"}}, true},
      {"PercentualDesmembro", {{"PercentualDesmembro", "99,99"}}, false},
  };
  const std::map<std::string, std::string> Mensagens{
      {"PesoBrutoKg", "Peso unitário não pode ser maior que peso bruto"},
      {"MaximoEstoque", "Quantidade mínima não pode ser maior que quantidade máxima"},
      {"PercentualDesmembro", "Parcelamento inválido, percentual deve ser inferior a 100%"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Saida) + " " + C.Valores.back().second);
    // Cleared so that a message from the previous case is not taken for this one.
    Tela->StbProdutos->SetMensagem("");
    // Both values of a pair are in place before the exit, because the check compares them. Sai
    // then writes the last one again and leaves its control.
    for (const auto& [Nome, Valor] : C.Valores) Campo(Nome).SetAsString(Valor);
    const bool Saiu = Sai(C.Saida, C.Valores.back().second);
    EXPECT_EQ(Saiu, !C.Recusa);
    // Compares two truth values: the expected message must be there when the case is refused and
    // must be absent when it passes.
    EXPECT_EQ(Tela->StbProdutos->Mensagem() == Mensagens.at(C.Saida), C.Recusa);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(EdicaoProduto, ProdutoSemItemGanhaUmIgualAEle) {
  // For type 2 the item's last digit becomes the check digit: in 789100010010 the odd places sum
  // to 17 and the even ones to 10, so 17 + 3 x 10 = 47 and 3 completes 50, giving 7891000100103.
  // With grids on, 1234 gains three zeros; with type 1 and no grids it is copied unchanged.
  const struct {
    const char* Grade;
    int Tipo;
    const char* Barra;
    const char* BarraItem;
  } Casos[] = {{"N", 2, "7891000100100", "7891000100103"}, {"S", 1, "1234", "1234000"}, {"N", 1, "1234", "1234"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Grade) + " " + C.Barra);
    Configura("CONFIGURACAOLOJA", std::string("GRADEPRODUTO = '") + C.Grade + "'");
    // The item is removed for every case, as the previous save has created one and only a product
    // without items gets a new one.
    Sessao.Executa({"delete from GRADEPRODUTO where FK_PRODUTOS = 2",
                    "update PRODUTOS set CODIGOBARRA = " + std::string(C.Barra) +
                        ", FK_TIPOCODIGOBARRAS = " + std::to_string(C.Tipo) + " where PK = 2"});
    Altera(2);
    Campo("Referencia").SetAsString("ARA-1");
    Grava();
    EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 2"), "1");
    EXPECT_EQ(Sessao.Valor("select CODIGOPRODUTO || ' ' || DESCRICAO || ' ' || DESCRICAOALTERNATIVA || ' ' ||"
                           " REFERENCIA || ' ' || CODIGOBARRA from GRADEPRODUTO where FK_PRODUTOS = 2"),
              std::string("0002 Arame Arame ARA-1 ") + C.BarraItem);
  }
  // Without grids the single item follows the product.
  Altera(2);
  Campo("Descricao").SetAsString("Arame recozido");
  Campo("DescricaoAlternativa").SetAsString("Arame recozido");
  Grava();
  // The window count puts the number of rows next to the description, so one query shows both that
  // the item was renamed and that no second one was added.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || count(*) over () from GRADEPRODUTO where FK_PRODUTOS = 2"),
            "Arame recozido 1");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(EdicaoProduto, GravacaoExigeGrupoTotalizadorEFornecedor) {
  const struct {
    const char* Configuracao;
    int Tipo;
    const char* Mensagem;
  } Casos[] = {{"REQUERTOTALIZADORGRUPOPRODUTOS = 'S'", 1, "Nenhum Grupo de Produtos para totalização foi informado."},
               {"FORNCEDORPRODUTOOBRIGATORIO = 'S'", 1, "Não existe fornecedor para o produto"},
               {"FORNCEDORPRODUTOOBRIGATORIO = 'S'", 10, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao + std::string(" ") + std::to_string(C.Tipo));
    // Both requirements are switched off first, otherwise the one from the previous case would
    // still be active and could give its message instead.
    Configura("CONFIGURACAOLOJA", "REQUERTOTALIZADORGRUPOPRODUTOS = 'N', FORNCEDORPRODUTOOBRIGATORIO = 'N'");
    Configura("CONFIGURACAOLOJA", C.Configuracao);
    Altera(2);
    Campo("FK_TipoProduto").SetAsInteger(C.Tipo);
    // The dimension is a marker for the save: D1 or D10 can be read back from the table only if
    // the record was written. The saving case comes last, so the refused ones before it find the
    // column still empty.
    Campo("Dimensao").SetAsString(std::string("D") + std::to_string(C.Tipo));
    const size_t Antes = Roteiro.Textos().size();
    Grava();
    const bool Gravou = std::string(C.Mensagem).empty();
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (Gravou ? 0 : 1));
    if (!Gravou) {
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
    }
    EXPECT_EQ(Sessao.Valor("select coalesce(DIMENSAO, '') from PRODUTOS where PK = 2"),
              Gravou ? std::string("D") + std::to_string(C.Tipo) : "");
  }
}

TEST_F(EdicaoProduto, PrecoAlteradoGanhaMEAData) {
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'Varejo')",
      "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (2, 1, 2, 'Atacado')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO, TIPOATUALIZACAO,"
      " DATAATUALIZACAO) values (1, 2, 1, 10, 1, 'A', '2020-01-02')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO, TIPOATUALIZACAO,"
      " DATAATUALIZACAO) values (2, 2, 2, 8, 1, 'A', '2020-01-02')",
  });
  Altera(2);
  TKvClientDataSet& Precos = Tela->cdsPrecoVenda;
  // Row 1 changes its price from 10 to 11 and row 2 only its commission. Both also receive the
  // update type X, which must not survive: the save works out type and date itself, M and today
  // for the changed price, the old A and 2020-01-02 for the other.
  for (Precos.First(); !Precos.Eof(); Precos.Next()) {
    Precos.Edit();
    if (Precos.FieldByName("Pk").AsInteger() == 1) Precos.FieldByName("Valor").SetAsFloat(11);
    else Precos.FieldByName("PercentualComissao").SetAsFloat(2);
    Precos.FieldByName("TipoAtualizacao").SetAsString("X");
    Precos.Post();
  }
  Grava();
  // The database compares the date with its own current date, so the expected text does not depend
  // on the day the test runs.
  EXPECT_EQ(Sessao.Valor("select TIPOATUALIZACAO || ' ' || iif(DATAATUALIZACAO = current_date, 'hoje', DATAATUALIZACAO)"
                         " from PRECOVENDA where PK = 1"),
            "M hoje");
  EXPECT_EQ(Sessao.Valor("select TIPOATUALIZACAO || ' ' || DATAATUALIZACAO || ' ' || PERCENTUALCOMISSAO"
                         " from PRECOVENDA where PK = 2"),
            "A 2020-01-02 2.0000");
}

// Items 21 (the product's own values) and 22 (its own suffixes), and 23
// whose values do not start with the product's.
TEST_F(EdicaoProduto, MudancasChegamAosItensQueComecamComOValorAntigo) {
  Sessao.Executa({
      "update PRODUTOS set REFERENCIA = 'AR' where PK = 2",
      "update GRADEPRODUTO set DESCRICAOALTERNATIVA = 'Arame', REFERENCIA = 'AR' where PK = 21",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA)"
      " values (22, 2, '0002-10', 'Arame 10 m', 'Arame 10', 'AR-10')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA)"
      " values (23, 2, 'X0002', 'Outro', 'Outro', 'X')",
  });
  // With grids on, the items are not simply made equal to the product, so only the replacement of
  // the leading old value is at work.
  Configura("CONFIGURACAOLOJA", "GRADEPRODUTO = 'S'");
  Altera(2);
  // The old value is replaced only at the start and the rest is kept: "Arame 10 m" becomes "Fio 10
  // m", while "Outro" has no such start and stays. The reference of item 22 goes through AR-10 and
  // FI-10 to FIO-10.
  EXPECT_TRUE(Sai("Descricao", "Fio"));
  EXPECT_TRUE(Sai("DescricaoAlternativa", "Fio"));
  EXPECT_TRUE(Sai("Referencia", "FI"));
  // A second change starts from the value the items received.
  EXPECT_TRUE(Sai("Referencia", "FIO"));
  Grava();
  EXPECT_EQ(Sessao.Linhas("select CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA from GRADEPRODUTO"
                          " where FK_PRODUTOS = 2 order by PK"),
            (TLinhas{{"0002", "Fio", "Fio", "FIO"},
                     {"0002-10", "Fio 10 m", "Fio 10", "FIO-10"},
                     {"X0002", "Outro", "Outro", "X"}}));
}

// A composition row of the packet gets its attribute from the companion
// row in the save's transaction; a companion that fails undoes the save.
TEST_F(EdicaoProduto, ComposicaoDaGradeLigadaAntesDaConfirmacao) {
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO) values (1, 1, 'Cor')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'Azul')",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 2, 1)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
      " values (1, 1, 1)",
  });
  // Attribute 1 exists and 99 does not, so the second companion row cannot be stored. D500 is
  // expected in both cases because the second save, which would write D501, must be undone as a
  // whole.
  const struct {
    int Composicao, Atributo;
    const char *Dimensao, *Ligacao;
  } Casos[] = {{500, 1, "D500", "1/21"}, {501, 99, "D500", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Composicao);
    Altera(2);
    ASSERT_TRUE(Tela->cdsComposicaoGradeProdutoAux.Active());
    Campo("Dimensao").SetAsString("D" + std::to_string(C.Composicao));
    TKvClientDataSet& Composicao = Tela->cdsComposicaoGradeProduto;
    // The packet row carries only its key. The companion row with the same key carries the
    // attribute, and the shared key is what ties the two together.
    Composicao.Append();
    Composicao.FieldByName("PK").SetAsInteger(C.Composicao);
    Composicao.Post();
    TKvClientDataSet& Aux = Tela->cdsComposicaoGradeProdutoAux;
    Aux.Append();
    Aux.FieldByName("PK").SetAsInteger(C.Composicao);
    Aux.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(C.Atributo);
    Aux.Post();
    Grava();
    const bool Gravou = std::string(C.Ligacao) != "";
    // After a successful save the screen is browsing and the companion set is closed. After a
    // failed one both the edit and the companion rows stay, so nothing the user entered is lost.
    EXPECT_EQ(Tela->DataSet().State(), Gravou ? TDataSetState::dsBrowse : TDataSetState::dsEdit);
    EXPECT_EQ(Tela->cdsComposicaoGradeProdutoAux.Active(), !Gravou);
    EXPECT_EQ(Sessao.Valor("select coalesce(DIMENSAO, '') from PRODUTOS where PK = 2"), C.Dimensao);
    // The aggregate returns a row even when the composition does not exist, and coalesce turns its
    // null into an empty text. In "1/21" the 1 is the attribute and 21 the item of product 2,
    // which the test itself does not set.
    EXPECT_EQ(Sessao.Valor("select coalesce(max(FK_ATRIBUTOSGRADEPOSSIVEISPRODU || '/' || FK_GRADEPRODUTO), '')"
                           " from COMPOSICAOGRADEPRODUTO where PK = " + std::to_string(C.Composicao)),
              C.Ligacao);
  }
}

TEST_F(EdicaoProduto, UnidadesSeguemADeCompraEAEmbalagemHabilitaSuaQuantidade) {
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (1, 1, 'UN', 'Unidade', 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (2, 1, 'CX', 'Caixa', 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (3, 1, 'KG', 'Quilo', 'S')",
      "update PRODUTOS set FK_UNIDADECOMPRA = null, FK_UNIDADEESTOQUE = 3, FK_UNIDADESAIDA = null, QTDEEMBALAGEM = 12,"
      " CODIGOBARRAEMBALAGEM = 17891000100100 where PK = 2",
  });
  Altera(2);
  // Only the empty units take the purchase unit.
  Campo("FK_UnidadeCompra").SetAsInteger(1);
  Tela->FocusControl(Tela->ControleDoCampo("FK_UnidadeCompra"));
  Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
  EXPECT_EQ(Campo("FK_UnidadeEstoque").AsInteger(), 3);
  EXPECT_EQ(Campo("FK_UnidadeSaida").AsInteger(), 1);
  // Units 2 and 3 are both marked as packages, but 3 is already the stock unit and so gets no
  // quantity of its own. Unit 2 must come first, while the stored 12 is still there; the later
  // cases reset it to 0. Key 0 stands for an empty package unit.
  const struct {
    int Embalagem;
    bool Propria;
    const char* Quantidade;
  } Casos[] = {{2, true, "12"}, {3, false, "0"}, {0, false, "0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Embalagem);
    if (C.Embalagem == 0) Campo("FK_UnidadeEmbalagem").Clear();
    else Campo("FK_UnidadeEmbalagem").SetAsInteger(C.Embalagem);
    Tela->FocusControl(Tela->ControleDoCampo("FK_UnidadeEmbalagem"));
    Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
    for (const char* Nome : {"QtdeEmbalagem", "CodigoBarraEmbalagem", "Fk_TipoCodigoBarrasEmbalagem"}) {
      SCOPED_TRACE(Nome);
      EXPECT_EQ(Habilitado(Nome), C.Propria);
    }
    EXPECT_EQ(Campo("QtdeEmbalagem").AsString(), C.Quantidade);
  }
  // Editing starts with the package fields as the saved units allow.
  Campo("FK_UnidadeEmbalagem").SetAsInteger(2);
  Campo("QtdeEmbalagem").SetAsInteger(6);
  Grava();
  // "1312" is the four unit keys in a row: purchase 1, stock 3, sale 1, package 2. The bar code is
  // 0 because the cases above cleared it along with the quantity, and choosing unit 2 again does
  // not bring it back.
  EXPECT_EQ(Sessao.Valor("select FK_UNIDADECOMPRA || FK_UNIDADEESTOQUE || FK_UNIDADESAIDA || FK_UNIDADEEMBALAGEM || ' '"
                         " || QTDEEMBALAGEM || ' ' || CODIGOBARRAEMBALAGEM from PRODUTOS where PK = 2"),
            "1312 6.000000 0");
  Altera(2);
  EXPECT_TRUE(Habilitado("QtdeEmbalagem"));
}

// The units a product requires are refused whichever page is showing; a
// service saves without them.
TEST_F(EdicaoProduto, UnidadesExigidasEmQualquerPagina) {
  const struct {
    const char* Pagina;
    int Tipo;
    bool Grava;
  } Casos[] = {{"TabPrincipal", 1, false}, {"TabEstoque", 1, false}, {"TabBeneficiamento", 1, false},
               {"TabEstoque", 10, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Pagina) + " " + std::to_string(C.Tipo));
    // Both products lose their units on every round, so no case depends on what the one before it
    // saved.
    Sessao.Executa({"update PRODUTOS set FK_UNIDADECOMPRA = null, FK_UNIDADEESTOQUE = null, FK_UNIDADESAIDA = null"});
    Altera(2);
    Campo("FK_TipoProduto").SetAsInteger(C.Tipo);
    Tela->FocusControl(Tela->ControleDoCampo("FK_TipoProduto"));
    Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
    // The page's name serves as the marker of a successful save and differs from the empty column
    // the refused cases must leave behind.
    Campo("Dimensao").SetAsString(C.Pagina);
    // The page is changed last, after the focus has moved through the fields, so the save really
    // starts from that page. A refusal must then bring back the main page, where the missing units
    // are.
    auto* Paginas = TDriverSemJanela::Procura<TPageControl>(*Tela, "PageControl");
    Paginas->SetActivePage(TDriverSemJanela::Procura<TTabSheet>(*Tela, C.Pagina));
    const size_t Antes = Roteiro.Textos().size();
    Grava();
    EXPECT_EQ(Sessao.Valor("select coalesce(DIMENSAO, '') from PRODUTOS where PK = 2"), C.Grava ? C.Pagina : "");
    if (C.Grava) {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      continue;
    }
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
    EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Paginas->ActivePage(), TDriverSemJanela::Procura<TTabSheet>(*Tela, "TabPrincipal"));
    TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
  }
}

TEST_F(EdicaoProduto, CaracteristicasSemCamposEscondemAPagina) {
  Altera(2);
  // No characteristic field is registered in this test, so the page has nothing to show, and the
  // save must also work without writing any characteristic rows.
  EXPECT_FALSE(TDriverSemJanela::Procura<TTabSheet>(*Tela, "TabCaracteristicas")->TabVisible());
  Grava();
  EXPECT_EQ(Sessao.Valor("select count(*) from MD_PRODUTOS"), "0");
}

// The product's colour as a characteristic: shown, edited while the product
// uses characteristics, cleared when it stops using them.
TEST_F(EdicaoProduto, CaracteristicasGravadasComOProduto) {
  Sessao.Executa({
      "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER, CRIA,"
      " EDITA, CAMPO, LABEL, TOPO, ESQUERDA, TAMANHO, TAMANHOCARACTER, OBRIGATORIO)"
      " values (70, 5, 70, 'COR', 'Cor', 1, 1, 'S', 'S', 'MODELAGEMDINAMICA', 'Cor', 10, 20, 90, 20, 'N')",
      "update PRODUTOS set USAMODELAGEMDINAMICA = 'S' where PK = 2",
      "insert into MD_PRODUTOS (PK, FK_CAMPOSMD, FK_PRODUTOS, CARACTER) values (1, 70, 2, 'Azul')",
  });
  // Opened without Altera because the first checks need the screen in browse state, where the
  // value is shown but its control is closed.
  Tela = std::make_unique<TCadProdutos>(nullptr);
  ASSERT_TRUE(Tela->Abre(2));
  Tela->Prepara(false);
  Tela->Show();
  EXPECT_TRUE(TDriverSemJanela::Procura<TTabSheet>(*Tela, "TabCaracteristicas")->TabVisible());
  // The control is created at run time from the registered field and named after it: COR gives
  // EditCOR. The lookup is checked for null before the control is used.
  auto* Cor = TDriverSemJanela::Procura<TKvEditChar>(*Tela, "EditCOR");
  ASSERT_NE(Cor, nullptr);
  EXPECT_EQ(Cor->Text(), "Azul");
  EXPECT_FALSE(Cor->Enabled());
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  EXPECT_TRUE(Cor->Enabled());
  Cor->SetText("Verde");
  Grava();
  // Exactly one row is expected: the new value takes the place of "Azul" and is not added beside
  // it.
  EXPECT_EQ(Sessao.Linhas("select FK_CAMPOSMD, CARACTER from MD_PRODUTOS where FK_PRODUTOS = 2"),
            (TLinhas{{"70", "Verde"}}));
  EXPECT_FALSE(Cor->Enabled());

  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  // Unchecking empties and closes the control at once, before any save. The save then removes the
  // stored row and does not keep an empty one.
  dynamic_cast<TCustomCheckBox&>(*Tela->ControleDoCampo("UsaModelagemDinamica")).Click();
  EXPECT_FALSE(Cor->Enabled());
  EXPECT_EQ(Cor->Text(), "");
  Grava();
  EXPECT_EQ(Sessao.Valor("select count(*) from MD_PRODUTOS"), "0");
}

TEST_F(EdicaoProduto, AtivoDoProdutoSemGradeChegaAoItem) {
  for (const char* Grade : {"N", "S"}) {
    SCOPED_TRACE(Grade);
    // Both flags are set back for each round, since the round without grids leaves product and
    // item inactive. With grids on the item keeps its own S.
    Sessao.Executa({"update PRODUTOS set ATIVO = 'S' where PK = 2", "update GRADEPRODUTO set ATIVO = 'S' where PK = 21"});
    Configura("CONFIGURACAOLOJA", std::string("GRADEPRODUTO = '") + Grade + "'");
    Altera(2);
    dynamic_cast<TCustomCheckBox&>(*Tela->ControleDoCampo("Ativo")).Click();
    EXPECT_EQ(Campo("Ativo").AsString(), "N");
    Grava();
    EXPECT_EQ(Sessao.Valor("select ATIVO from GRADEPRODUTO where PK = 21"), Grade == std::string("N") ? "N" : "S");
  }
}

TEST_F(EdicaoProduto, BotoesAbremSuasRotinasComOProduto) {
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA,"
                  " FK_TIPOPRODUTO) values (3, 1, '01.', 'Família', 'Família', 1)"});
  std::vector<std::string> Chamadas;
  DefineAberturaRotinas([&Chamadas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    // Only the first value, the product key, is recorded. Both at and get throw when it is missing
    // or not an integer, so a wrong call does not go unnoticed.
    Chamadas.push_back(Rotina + " " + std::to_string(std::get<int>(Valores.at(0))));
    return 0;
  });
  // Product 3 has a code ending in a dot and is therefore a family. Four clicks give only three
  // calls, because the label button does nothing for it.
  for (const int Chave : {1, 3}) {
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Prepara(false);
    Tela->Show();
    for (const char* Botao : {"BtnEtiquetas", "BtnMovimentoEstoque"})
      TDriverSemJanela::Procura<TBitBtn>(*Tela, Botao)->Click();
  }
  // No labels for a family code.
  EXPECT_EQ(Chamadas, (std::vector<std::string>{"AbreSelImpEtiquetaProdutos 1", "AbreSelConMovtoEstoque 1",
                                                "AbreSelConMovtoEstoque 3"}));
  // The screen is the last one of the loop, on product 3. The buttons close during the edit and
  // the cancel must open them again, even the label button that has no effect for a family.
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  for (const char* Botao : {"BtnEtiquetas", "BtnMovimentoEstoque"}) {
    SCOPED_TRACE(Botao);
    EXPECT_FALSE(TDriverSemJanela::Procura<TBitBtn>(*Tela, Botao)->Enabled());
  }
  Roteiro.Responde("Sim");
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(TDriverSemJanela::Procura<TBitBtn>(*Tela, "BtnEtiquetas")->Enabled());
  DefineAberturaRotinas(AbreRotinaPorNome);
}

// A new product starts with the defaults of the company (industry, not in
// the Simples) and of its settings.
TEST_F(EdicaoProduto, NovoProdutoComOsPadroesDaEmpresa) {
  Sessao.Executa({"update EMPRESAS set TIPOEMPRESA = 'I', SIMPLESNACIONAL = 'N' where PK = 1",
                  "update CONFIGURACAOGERAL set ALIQUOTAPIS = 1.65, FK_TIPOCODIGOBARRAS = 2 where FK_EMPRESAS = 1"});
  // The settings and the company were changed directly and not through Configura, so they have to
  // be read again before the screen is built.
  RecarregaConfiguracaoLoja();
  Tela = std::make_unique<TCadProdutos>(nullptr);
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Prepara(false);
  Tela->Show();
  TDriverSemJanela::Procura<TCustomButton>(*Tela, "BtnInclue")->Click();
  // The PIS rate and the bar code type repeat the values just written to the settings, and the
  // group comes from company 1. Bar code type 2 differs from the 1 given to the fixture's
  // products, so it cannot come from an existing product.
  EXPECT_EQ(Campo("FK_TipoProduto").AsInteger(), 5);
  EXPECT_EQ(Campo("FK_SituacaoTributariaIpi").AsInteger(), 1);
  EXPECT_EQ(Campo("AliquotaPis").AsFloat(), 1.65);
  EXPECT_EQ(Campo("FK_TipoCodigoBarras").AsInteger(), 2);
  EXPECT_EQ(Campo("Ativo").AsString(), "S");
  EXPECT_EQ(Campo("FK_GrupoEmpresas").AsInteger(), 1);
}

// Built on the plain fixture because it needs a mask of its own: a single alphanumeric level of
// size 7 with variable length.
TEST_F(CadProdutos, F3CriaOCodigoAutomaticoDaMascaraDeUmNivelVariavel) {
  Sessao.Executa({
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 7, 'S')",
      "set generator G_CODIGOPRODUTO to 41",
  });
  TCadProdutos Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Prepara(false);
  Tela.Show();
  TWinControl* Codigo = Tela.ControleDoCampo("CodigoProduto");
  // The hint names the F3 key because this mask allows the automatic code, and it is already set
  // before the insertion begins.
  EXPECT_EQ(Codigo->Hint(), "Código do Produto - ou Tecle F3 para que o sistema crie um número automaticamente.");
  TDriverSemJanela::Procura<TCustomButton>(Tela, "BtnInclue")->Click();
  Tela.FocusControl(Codigo);
  // The codes of the function keys are consecutive, so two after F1 is F3.
  uint16_t F3 = Teclas::VK_F1 + 2;
  Codigo->KeyDown(F3, 0);
  // The generator stood at 41, so the next number is 42, padded to six digits after the A to fill
  // the seven places of the level. The focus then moves on to the description by itself.
  EXPECT_EQ(Tela.DataSet().FieldByName("CodigoProduto").AsString(), "A000042");
  EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("Descricao"));
}

}  // namespace
