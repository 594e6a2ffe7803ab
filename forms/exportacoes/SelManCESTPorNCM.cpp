// "Seleção para Manutenção do CEST pelo NCM": the filters of the products
// whose CEST is kept by their NCM; "Somente produtos com CEST NÃO informado"
// clears the CEST chosen and a CEST chosen unchecks it.
#include <map>
#include <memory>
#include <string>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManCESTPorNCM.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared ahead because the class constructor refers to it, while the definition below needs the
// finished class for its factory and event handlers.
extern const DefinicaoTela SelManCESTPorNCM;

namespace {

// The blank form of a nine-character CEST mask. Filtros sends it, rather than an empty string,
// when no CEST is chosen.
constexpr const char* CestVazioSelCEST = "  .   .  ";

// Trimming removes the outer blanks, so the bare mask becomes ".   ." and counts as empty, as does
// a blank text. A partly filled "28.   .  " does not count as empty.
bool CestVazioSel(const std::string& Texto) {
  const std::string T = Utf8::Apara(Texto);
  return T.empty() || T == ".   ." || Texto == CestVazioSelCEST;
}

class TSelManCESTPorNCM : public TTelaGenerica {
public:
  explicit TSelManCESTPorNCM(TComponent* Dono) : TTelaGenerica(Dono, SelManCESTPorNCM) {
    auto& Botao = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    Botao.SetCaption("&Pesquisa");
    Botao.OnClick = [this](TComponent*) { Pesquisa(); };
  }

  // Turns the parameter row into the named values the result screen receives. An unset key reads
  // as 0 and is sent as 0, so all the names are present in the map.
  std::map<std::string, TValor> Filtros() {
    TKvClientDataSet& L = DataSet();
    std::map<std::string, TValor> F;
    for (const char* Chave : {"iPkGrupoProduto", "iPkMarcas", "iPkClassFiscal", "iPkOrigemMaterial", "iPkTipoProduto"})
      F[Chave] = TValor::Inteiro32(L.FieldByName(Chave).AsInteger());
    // Anything other than "S", a null field included, is sent as "N".
    for (const char* Box : {"sSoNaoInformadoCEST", "sSoInformadoNCM"})
      F[Box] = TValor::Texto(L.FieldByName(Box).AsString() == "S" ? "S" : "N");
    const std::string Cest = L.FieldByName("sCEST").AsString();
    F["sCEST"] = TValor::Texto(CestVazioSel(Cest) ? CestVazioSelCEST : Utf8::Apara(Cest));
    std::string Familia;
    // The user picks a product, but the filter is a family: the product's code is read by key,
    // trimmed and cut down by PrimeiraPalavra. With no product or a null code the family stays
    // empty.
    if (const int Produto = L.FieldByName("FK_ProdutoFamilia").AsInteger()) {
      const TValor Codigo = ValorCampoPorPk("PRODUTOS", "CODIGOPRODUTO", Produto);
      if (!Codigo.EhNulo()) Familia = PrimeiraPalavra(Utf8::Apara(Codigo.ComoTexto()));
    }
    F["sCodigoFamiliaProduto"] = TValor::Texto(Familia);
    return F;
  }

  // Stops when a required field is missing. Otherwise the pending edit is posted, the filters are
  // taken into a map of their own, and the result screen is opened with them.
  void Pesquisa() {
    if (!ValidaCamposObrigatorios(PanelDados())) return;
    TKvClientDataSet& L = DataSet();
    if (L.EmEdicao()) L.Post();
    const std::map<std::string, TValor> Valores = Filtros();
    // Post ended the edit, so the row is put back in edit mode and the filters can be changed
    // again after the result screen.
    L.Edit();
    AbreManCESTPorNCM(this, Valores);
  }

  // Together with CestMudou keeps the box and a chosen CEST from being set at once; the last one
  // changed wins. Clearing sCEST may raise its own change event, but CestMudou then finds it empty
  // and does nothing, so the two do not loop.
  void BoxMudou() {
    TKvClientDataSet& L = DataSet();
    if (L.FieldByName("sSoNaoInformadoCEST").AsString() == "S" && !CestVazioSel(L.FieldByName("sCEST").AsString()))
      L.FieldByName("sCEST").SetAsString("");
  }

  // The counterpart of BoxMudou. After the box is set to "N", BoxMudou no longer sees "S" and
  // leaves the CEST as chosen.
  void CestMudou() {
    TKvClientDataSet& L = DataSet();
    if (!CestVazioSel(L.FieldByName("sCEST").AsString()) && L.FieldByName("sSoNaoInformadoCEST").AsString() == "S")
      L.FieldByName("sSoNaoInformadoCEST").SetAsString("N");
  }
};

// The control name is set afterwards because the lookup builder is given just field, caption and
// lookup.
DefinicaoCampo LookupSelCEST(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup);
  C.Nome = Nome;
  return C;
}

DefinicaoCampo BoxSelCEST(const char* Campo, const char* Caption, const char* Nome) {
  DefinicaoCampo C = CamposTela::SimNao(Campo, Caption);
  C.Nome = Nome;
  return C;
}

}  // namespace

// The event handlers cast the screen to TSelManCESTPorNCM without a check, which holds because the
// factory here creates that class. Field names must match those read in Filtros.
extern const DefinicaoTela SelManCESTPorNCM{
    .Classe = "TSelManCESTPorNCM",
    .Caption = "Seleção para Manutenção do CEST pelo NCM",
    .Rotina = "AbreSelManCESTPorNCM",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupSelCEST("FK_ProdutoFamilia", "Família", "ProdutosAtivosRelatorio", "DbLCBProduto"),
               LookupSelCEST("iPkGrupoProduto", "Grupo Produto", "GrupoProdutos", "DbLCBGrupoProduto"),
               LookupSelCEST("iPkMarcas", "Marca", "Marcas", "DBLCBMarcas"),
               LookupSelCEST("iPkClassFiscal", "Classificação Fiscal", "ClassificacoesFiscais", "DbLCBClassFiscal"),
               LookupSelCEST("iPkOrigemMaterial", "Origem da Mercadoria", "OrigemMercadoria", "DBLCBOrigemMaterial"),
               LookupSelCEST("iPkTipoProduto", "Tipo do Produto", "TipoProduto", "DBLCBTipoProduto"),
               {.Campo = "sCEST", .Caption = "CEST", .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBCEST", .Tamanho = 9,
                .Lookup = "CESTCodigo"},
               BoxSelCEST("sSoNaoInformadoCEST", "Somente produtos com CEST NÃO informado", "CbSoNaoInformadoCEST"),
               BoxSelCEST("sSoInformadoNCM", "Somente produtos com NCM informados", "CbSoInformadoNCM")},
    .Padroes = {{"sSoNaoInformadoCEST", "N"}, {"sSoInformadoNCM", "S"}},
    .Eventos = {{"cdsParametros", "sSoNaoInformadoCEST.OnChange",
                 [](TTelaGenerica& Tela) { static_cast<TSelManCESTPorNCM&>(Tela).BoxMudou(); }},
                {"cdsParametros", "sCEST.OnChange",
                 [](TTelaGenerica& Tela) { static_cast<TSelManCESTPorNCM&>(Tela).CestMudou(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelManCESTPorNCM(Dono); },
    .Abertura = AbreModal<TSelManCESTPorNCM>,
};
