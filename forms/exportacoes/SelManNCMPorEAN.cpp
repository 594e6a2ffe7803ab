// "Seleção para Manutenção do NCM pelo Código de Barra": the filters of the
// products whose NCM is taken from their barcode; "Somente não informado"
// clears the NCM chosen and an NCM chosen unchecks it.
#include <map>
#include <memory>
#include <string>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManNCMPorEAN.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// The constructor needs this name before the definition at the end, which in turn refers to the
// class.
extern const DefinicaoTela SelManNCMPorEAN;

namespace {

class TSelManNCMPorEAN : public TTelaGenerica {
public:
  // The base class builds the screen from the definition, so BtnConfirma can already be found here
  // and given its caption and search action.
  explicit TSelManNCMPorEAN(TComponent* Dono) : TTelaGenerica(Dono, SelManNCMPorEAN) {
    auto& Botao = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    Botao.SetCaption("&Pesquisa");
    Botao.OnClick = [this](TComponent*) { Pesquisa(); };
  }

  // Collects the filters under the names the result screen receives. Lookups left empty go as 0,
  // so a key is sent whether or not the user chose something.
  std::map<std::string, TValor> Filtros() {
    TKvClientDataSet& L = DataSet();
    std::map<std::string, TValor> F;
    for (const char* Chave : {"iPkGrupoProduto", "iPkMarcas", "iPkClassFiscal", "iPkOrigemMaterial", "iPkTipoProduto"})
      F[Chave] = TValor::Inteiro32(L.FieldByName(Chave).AsInteger());
    // The box is reduced to "S" or "N", with a null field sent as "N".
    F["sSoNaoInformadoClassFiscal"] =
        TValor::Texto(L.FieldByName("sSoNaoInformadoClassFiscal").AsString() == "S" ? "S" : "N");
    std::string Familia;
    // The chosen product only serves to find its family: its code is fetched by key, trimmed and
    // passed through PrimeiraPalavra. No product, or a product without a code, leaves the family
    // empty.
    if (const int Produto = L.FieldByName("FK_ProdutoFamilia").AsInteger()) {
      const TValor Codigo = ValorCampoPorPk("PRODUTOS", "CODIGOPRODUTO", Produto);
      if (!Codigo.EhNulo()) Familia = PrimeiraPalavra(Utf8::Apara(Codigo.ComoTexto()));
    }
    F["sCodigoFamiliaProduto"] = TValor::Texto(Familia);
    return F;
  }

  // Required fields are checked before anything is posted. The filters are then copied into a map,
  // so putting the row back in edit mode does not touch the values handed to the result screen.
  void Pesquisa() {
    if (!ValidaCamposObrigatorios(PanelDados())) return;
    TKvClientDataSet& L = DataSet();
    if (L.EmEdicao()) L.Post();
    const std::map<std::string, TValor> Valores = Filtros();
    // Leaves the filters editable again for another search after the post above.
    L.Edit();
    AbreManNCMPorEAN(this, Valores);
  }

  // Ticking the box drops the chosen NCM, since the two filters exclude each other. Clear leaves a
  // null that reads as 0, so if NCMMudou is raised by it, its test fails and the exchange ends
  // there.
  void BoxMudou() {
    TKvClientDataSet& L = DataSet();
    if (L.FieldByName("sSoNaoInformadoClassFiscal").AsString() == "S" && L.FieldByName("iPkClassFiscal").AsInteger())
      L.FieldByName("iPkClassFiscal").Clear();
  }

  // The other direction: choosing an NCM unticks the box. Clearing the NCM gives 0 and leaves the
  // box as it is.
  void NCMMudou() {
    TKvClientDataSet& L = DataSet();
    if (L.FieldByName("iPkClassFiscal").AsInteger() && L.FieldByName("sSoNaoInformadoClassFiscal").AsString() == "S")
      L.FieldByName("sSoNaoInformadoClassFiscal").SetAsString("N");
  }
};

// Adds the control name, which the lookup builder does not take as an argument.
DefinicaoCampo LookupSelNCMEAN(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup);
  C.Nome = Nome;
  return C;
}

}  // namespace

// The unchecked casts in the event handlers rely on the factory below creating TSelManNCMPorEAN.
// The two change events are what keep the box and the NCM exclusive.
extern const DefinicaoTela SelManNCMPorEAN{
    .Classe = "TSelManNCMPorEAN",
    .Caption = "Seleção para Manutenção do NCM pelo Código de Barra",
    .Rotina = "AbreSelManNCMPorEAN",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupSelNCMEAN("FK_ProdutoFamilia", "Família", "ProdutosAtivosRelatorio", "DbLCBProduto"),
               LookupSelNCMEAN("iPkGrupoProduto", "Grupo Produto", "GrupoProdutos", "DbLCBGrupoProduto"),
               LookupSelNCMEAN("iPkMarcas", "Marca", "Marcas", "DBLCBMarcas"),
               LookupSelNCMEAN("iPkClassFiscal", "Classificação Fiscal", "ClassificacoesFiscais", "DbLCBClassFiscal"),
               LookupSelNCMEAN("iPkOrigemMaterial", "Origem da Mercadoria", "OrigemMercadoria", "DBLCBOrigemMaterial"),
               LookupSelNCMEAN("iPkTipoProduto", "Tipo do Produto", "TipoProduto", "DBLCBTipoProduto"),
               [] {
                 // Built in a lambda called on the spot, because the name has to be set on the
                 // field after the yes/no builder returns it.
                 DefinicaoCampo C = CamposTela::SimNao("sSoNaoInformadoClassFiscal", "Somente não informado");
                 C.Nome = "CbSoNaoInformadoClassFiscal";
                 return C;
               }()},
    .Padroes = {{"sSoNaoInformadoClassFiscal", "N"}},
    .Eventos = {{"cdsParametros", "sSoNaoInformadoClassFiscal.OnChange",
                 [](TTelaGenerica& Tela) { static_cast<TSelManNCMPorEAN&>(Tela).BoxMudou(); }},
                {"cdsParametros", "iPkClassFiscal.OnChange",
                 [](TTelaGenerica& Tela) { static_cast<TSelManNCMPorEAN&>(Tela).NCMMudou(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelManNCMPorEAN(Dono); },
    .Abertura = AbreModal<TSelManNCMPorEAN>,
};
