// Key bindings and repeated items on a screen built from a definition, over
// the report layouts of the library module on a real database: a key bound
// to the form reaches its hook from any control, a key bound to the area
// kind's lookup unlocks the height and goes no further, the lookup's hint
// follows a setting, and a repeated area kind is refused, accepted or merged
// as the store settings say when the item is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/comum/TelaTeclas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

using Driver = TDriverSemJanela;
constexpr uint16_t TeclaF11 = Teclas::VK_F1 + 10, TeclaF12 = Teclas::VK_F1 + 11;
constexpr const char* DicaF11 = "- Tecle F11 para editar a Quantidade do Produto";

bool ConfiguracaoS(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The layouts' screen with the areas keyed by the area kind's lookup, the
// height read only but through F11, "Estoque [ F12 ]" counting its clicks.
DefinicaoTela TelaTeclasTeste(int& CliquesEstoque) {
  DefinicaoTela D = TelaItensTeste();
  DefinicaoDetalhe& Areas = D.Detalhes[0];
  Areas.Campos[1].Tipo = TTipoCampo::Lookup;
  Areas.Campos[1].Lookup = "TipoAreaRelatorio";
  Areas.Colunas[2].SoLeitura = true;
  Areas.AceitaRepetidos = [] { return ConfiguracaoS("LancarProdutoRepetidoNotaPedido"); };
  Areas.AgrupaRepetidos = [] { return ConfiguracaoS("AgrupaProdutoRepetidoNotaPedido"); };
  Areas.AgrupaRepetido = [](TTelaGenerica& T, const std::map<std::string, TValor>& Entrada) {
    TField& Altura = T.DataSetPorNome("cdsAreas")->FieldByName("AlturaLinha");
    const TValor& Somada = Entrada.at("ALTURALINHA");
    Altura.SetAsInteger(Altura.AsInteger() + std::max<int>(1, Somada.EhNulo() ? 0 : Somada.ComoInteiro()));
  };
  D.Botoes = {{"BtnEstoque", "Estoque [ F12 ]"}};
  D.Eventos = {
      {"BtnEstoque", "OnClick", [&CliquesEstoque](TTelaGenerica&) { ++CliquesEstoque; }},
      {D.Classe, "OnKeyDown", [](TTelaGenerica& T) { Driver::Procura<TBitBtn>(T, "BtnEstoque")->Click(); },
       TeclaF12},
      {"DBLCFk_TipoAreaRelatorioAreas", "OnKeyDown",
       [](TTelaGenerica& T) {
         auto* Altura = Driver::Procura<TKvDbEditNum>(T, "DBEDAlturaLinhaAreas");
         Altura->AtribuiReadOnly(false);
         T.FocusControl(Altura);
       },
       TeclaF11},
      {D.Classe, "OnShow",
       [](TTelaGenerica& T) {
         if (!ConfiguracaoS("EditaQuantidadeItem"))
           AtribuiDica(*Driver::Procura<TControl>(T, "DBLCFk_TipoAreaRelatorioAreas"), DicaF11);
       }},
  };
  return D;
}

class TelaTeclas : public ::testing::Test {
protected:
  void SetUp() override {
    PreparaItens(Sessao, 3);
    Sessao.Executa({"update TIPOAREARELATORIO set CODIGO = PK"});
  }
  void Configura(const char* Lancar, const char* Agrupa, const char* EditaQuantidade = "S") {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS,") +
                    " LANCARPRODUTOREPETIDONOTAPEDIDO, AGRUPAPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM)" +
                    " values (1, 1, '" + Lancar + "', '" + Agrupa + "', '" + EditaQuantidade + "') matching (PK)"});
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Mostra() {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, Definicao);
    EXPECT_TRUE(Tela->Abre(1));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    Driver::Clica(*C);
  }
  static TKvDbLookupComboBox& Tipo(TTelaGenerica& Tela) {
    return *Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCFk_TipoAreaRelatorioAreas");
  }
  static TKvDbEditNum& Altura(TTelaGenerica& Tela) {
    return *Driver::Procura<TKvDbEditNum>(Tela, "DBEDAlturaLinhaAreas");
  }
  // An area of that kind and height typed in the layout being changed, a
  // new one or the last one changed: the kind in its lookup, F11, the height.
  static void DigitaArea(TTelaGenerica& Tela, bool Altera, const std::string& Tipo_, const std::string& Altura_) {
    if (Altera) {
      Driver::Clica(*Tela.Detalhe("Areas")->Grid);
      Driver::Pressiona(Teclas::VK_END);
    }
    Clica(Tela, Altera ? "BtnAlteraAreas" : "BtnInclueAreas");
    Driver::Clica(*Tipo(Tela).Edit());
    Tipo(Tela).Edit()->SelectAll();
    Driver::Digita(Tipo_);
    Driver::Pressiona(TeclaF11);
    Altura(Tela).SelectAll();
    Driver::Digita(Altura_);
  }
  // The areas as (CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA) in order.
  static TLinhas Areas(TTelaGenerica& Tela) {
    TKvClientDataSet& A = *Tela.DataSetPorNome("cdsAreas");
    TLinhas R;
    for (int I = 1; I <= A.RecordCount(); ++I)
      A.LeRegistro(I, [&] {
        R.push_back({A.FieldByName("CODIGO").AsString(), A.FieldByName("FK_TIPOAREARELATORIO").AsString(),
                     A.FieldByName("ALTURALINHA").AsString()});
      });
    std::sort(R.begin(), R.end());
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  int CliquesEstoque = 0;
  DefinicaoTela Definicao = TelaTeclasTeste(CliquesEstoque);
};

TEST_F(TelaTeclas, F12EmQualquerLugarClicaOEstoqueEShiftF12Nao) {
  Configura("N", "N");
  auto Tela = Mostra();
  const struct {
    const char* Onde;
    void (*Foca)(TTelaGenerica&);
  } Casos[] = {
      {"no formulário", [](TTelaGenerica& T) { T.FocusControl(nullptr); }},
      {"na descrição", [](TTelaGenerica& T) { Driver::Clica(*T.ControleDoCampo("Descricao")); }},
      {"na grade das áreas", [](TTelaGenerica& T) { Driver::Clica(*T.Detalhe("Areas")->Grid); }},
      {"no tipo de área", [](TTelaGenerica& T) {
         Clica(T, "BtnInclueAreas");
         Driver::Clica(*Tipo(T).Edit());
       }},
  };
  Clica(*Tela, "BtnAltera");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Onde);
    C.Foca(*Tela);
    const int Antes = CliquesEstoque;
    Driver::Pressiona(TeclaF12, ssShift);
    EXPECT_EQ(CliquesEstoque, Antes);
    Driver::Pressiona(TeclaF12);
    EXPECT_EQ(CliquesEstoque, Antes + 1);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(TelaTeclas, F11NoTipoDeAreaDestravaAAlturaESoSemShift) {
  Configura("N", "N");
  auto Tela = Mostra();
  TKvDbLookupComboBox& Lookup = Tipo(*Tela);
  // What the lookup hands on after its bound keys.
  std::vector<uint16_t> Seguiram;
  Lookup.OnKeyDown = [Ligada = Lookup.OnKeyDown, &Seguiram](TComponent* S, uint16_t& Key, TShiftState Shift) {
    Ligada(S, Key, Shift);
    if (Key != 0) Seguiram.push_back(Key);
  };
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnInclueAreas");
  const struct {
    TShiftState Shift;
    bool Destrava;
  } Casos[] = {{ssShift, false}, {ssCtrl, false}, {0, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Shift));
    Driver::Clica(*Lookup.Edit());
    Seguiram.clear();
    Driver::Pressiona(TeclaF11, C.Shift);
    EXPECT_EQ(!Altura(*Tela).LeReadOnly(), C.Destrava);
    EXPECT_EQ(Tela->ActiveControl() == &Altura(*Tela), C.Destrava);
    EXPECT_EQ(Seguiram, C.Destrava ? std::vector<uint16_t>{} : std::vector<uint16_t>{TeclaF11});
  }
}

TEST_F(TelaTeclas, DicaDoF11ConformeAConfiguracao) {
  for (const char* Edita : {"S", "N"}) {
    SCOPED_TRACE(Edita);
    Configura("N", "N", Edita);
    auto Tela = Mostra();
    const TControl& Lookup = Tipo(*Tela);
    EXPECT_EQ(Lookup.Hint(), *Edita == 'N' ? DicaF11 : "");
    EXPECT_EQ(Lookup.ShowHint(), *Edita == 'N');
  }
}

TEST_F(TelaTeclas, TipoRepetidoRecusadoAceitoOuAgrupado) {
  const TLinhas Antes{{"1", "1", "10"}, {"2", "2", "20"}, {"3", "3", "30"}};
  const struct {
    const char *Lancar, *Agrupa;
    bool Altera;  // the area 3 changed to kind 2 rather than a new area of kind 2
    std::vector<std::string> Mensagens;
    int Modo;      // the areas' toolbar after the save
    bool Agrupou;  // the area 2 edited with the height added
    TLinhas Depois;
  } Casos[] = {
      {"N", "N", false, {"Código repetido !!!"}, 1, false, Antes},
      {"N", "S", false, {"Código repetido !!!"}, 1, false, Antes},
      {"S", "N", false, {}, 1, false, {{"1", "1", "10"}, {"2", "2", "20"}, {"3", "3", "30"}, {"4", "2", "5"}}},
      {"S", "S", false, {}, 2, true, {{"1", "1", "10"}, {"2", "2", "25"}, {"3", "3", "30"}}},
      {"N", "S", true, {"Código repetido !!!"}, 2, false, Antes},
      {"S", "N", true, {}, 0, false, {{"1", "1", "10"}, {"2", "2", "20"}, {"3", "2", "5"}}},
      {"S", "S", true, {}, 2, true, {{"1", "1", "10"}, {"2", "2", "25"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Lancar) + C.Agrupa + (C.Altera ? " alterando" : " incluindo"));
    Configura(C.Lancar, C.Agrupa);
    auto Tela = Mostra();
    Clica(*Tela, "BtnAltera");
    DigitaArea(*Tela, C.Altera, "2", "5");
    const size_t Vistas = Roteiro.Textos().size();
    Clica(*Tela, "BtnGravaAreas");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Vistas), Textos.end()), C.Mensagens);
    TKvToolBarDetalhe& Barra = *Tela->Detalhe("Areas")->Barra;
    EXPECT_EQ(Barra.Modo(), C.Modo);
    // The merged area is the one edited, and saved with its own button.
    if (C.Agrupou) {
      EXPECT_EQ(Tela->DataSetPorNome("cdsAreas")->FieldByName("CODIGO").AsInteger(), 2);
      Clica(*Tela, "BtnGravaAreas");
    }
    if (Barra.EditandoItem()) Clica(*Tela, "BtnCancelaAreas");
    EXPECT_EQ(Areas(*Tela), C.Depois);
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA from AREASRELATORIO"
                            " where FK_LAYOUTSCUSTOMIZADOS = 1 order by CODIGO"),
              C.Depois);
    PreparaItens(Sessao, 3);
  }
}

}  // namespace
