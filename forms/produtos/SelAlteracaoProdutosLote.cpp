/*
 * Collects the filters of a batch change of products and passes them on as a map of query
 * parameters. The screen is described by the definition at the end, which the constructor gives to
 * the generic form. One table of box and filter pairs feeds the default values, the change events
 * and the box entries of the map, so these three stay in step. BoxMudou and ValorMudou keep a
 * checked box and a typed value from standing together, and Pesquisa validates, posts the row,
 * reads Filtros and opens the grid.
 */
#include "forms/produtos/SelAlteracaoProdutosLote.h"

#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/produtos/AlteracaoProdutosLote.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// The constructor needs this name before the definition at the end. Without extern, a const at
// namespace scope would be private to this file.
extern const DefinicaoTela SelAlteracaoProdutosLote;

namespace {

// The mask with no digits typed. Its dots survive a trim, so testing for an empty text is not
// enough to recognise it.
constexpr const char* CestEmBrancoSelLote = "  .   .  ";

// The boxes "Somente não informado" and the filter each one belongs to.
const std::vector<std::pair<const char*, const char*>>& BoxesSelLote() {
  // Built on the first call, because the definition below already uses it while the program's
  // static objects are being initialised. A new pair here gains its default, its two events and
  // its map entry, but its fields must still be added to Campos by hand.
  static const std::vector<std::pair<const char*, const char*>> Boxes{
      {"sSoNaoInformadoMarca", "iPkMarcas"},           {"sSoNaoInformadoClassFiscal", "iPkClassFiscal"},
      {"sSoNaoInformadoAliqICMS", "dAliquotaICMS"},    {"sSoNaoInformadoRedICMS", "dReducaoICMS"},
      {"sSoNaoInformadoIVA", "dIVASubTribICMS"},       {"sSoNaoInformadoAliqIPI", "dAliquotaIPI"},
      {"sSoNaoInformadoAliqPIS", "dAliquotaPIS"},      {"sSoNaoInformadoAliqCOFINS", "dAliquotaCOFINS"},
      {"sSoNaoInformadoAliqII", "dAliquotaII"},        {"sSoNaoInformadoCEST", "sCEST"}};
  return Boxes;
}

// The control's name is "CK" plus the field, as in "CKsSoNaoInformadoIVA". MesmaLinha places the
// box beside the field before it, so in Campos a box must come right after its filter.
DefinicaoCampo BoxSelLote(const char* Campo) {
  return {.Campo = Campo, .Caption = "Somente não informado", .Tipo = TTipoCampo::SimNao,
          .Nome = std::string("CK") + Campo, .MesmaLinha = true};
}

DefinicaoCampo TaxaSelLote(const char* Campo, const char* Caption) {
  return CamposTela::Numero(Campo, Caption, "999,99");
}

DefinicaoCampo LookupSelLote(const char* Campo, const char* Caption, const char* Lookup) {
  return CamposTela::Lookup(Campo, Caption, Lookup);
}

// Every box unchecked.
std::vector<std::pair<std::string, std::string>> PadroesSelLote() {
  // Boxes start with an explicit "N" instead of null.
  std::vector<std::pair<std::string, std::string>> Padroes;
  for (const auto& [Box, Valor] : BoxesSelLote()) Padroes.emplace_back(Box, "N");
  return Padroes;
}

// Two handlers for each pair, twenty for the ten pairs. The names are captured by value because
// the handlers outlive the loop. The cast to the concrete form holds because both Fabrica and
// AbreSelAlteracaoProdutosLote create that class.
std::vector<DefinicaoEvento> EventosSelLote() {
  std::vector<DefinicaoEvento> Eventos;
  for (const auto& [Box, Valor] : BoxesSelLote()) {
    const std::string B = Box, V = Valor;
    Eventos.push_back({"cdsParametros", B + ".OnChange", [B, V](TTelaGenerica& Tela) {
                         static_cast<TSelAlteracaoProdutosLote&>(Tela).BoxMudou(B, V);
                       }});
    Eventos.push_back({"cdsParametros", V + ".OnChange", [B, V](TTelaGenerica& Tela) {
                         static_cast<TSelAlteracaoProdutosLote&>(Tela).ValorMudou(B, V);
                       }});
  }
  return Eventos;
}

}  // namespace

TSelAlteracaoProdutosLote::TSelAlteracaoProdutosLote(TComponent* Dono)
    : TTelaGenerica(Dono, SelAlteracaoProdutosLote) {
  // The generic form must already have created these controls under these names; a control of
  // another type makes the cast throw. The new click handler makes the confirm button run the
  // search.
  auto& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  Confirma.SetCaption("&Pesquisa");
  Confirma.OnClick = [this](TComponent*) { Pesquisa(); };
  // The CEST chosen shows its NCM and description beside it.
  dynamic_cast<TKvDbLookupComboBox&>(*FindComponent("DBLCsCEST")).KeyFieldAssociado = "NCMDESCRICAO";
}

void TSelAlteracaoProdutosLote::BoxMudou(const std::string& Box, const std::string& Valor) {
  TKvClientDataSet& L = DataSet();
  // Unchecking a box leaves its filter alone. Clearing the value below can bring ValorMudou in,
  // which finds it empty and leaves the box checked, so the two handlers do not undo each other.
  if (L.FieldByName(Box).AsString() != "S") return;
  TField& F = L.FieldByName(Valor);
  if (Valor == "sCEST")
    F.SetAsString("");
  else
    F.Clear();
}

void TSelAlteracaoProdutosLote::ValorMudou(const std::string& Box, const std::string& Valor) {
  TKvClientDataSet& L = DataSet();
  const TField& F = L.FieldByName(Valor);
  // Null counts as empty for all filters; the CEST is also empty when it holds spaces or the bare
  // mask. Without this test, the clearing done by BoxMudou would uncheck the box just checked.
  const bool Vazio = F.IsNull() || (Valor == "sCEST" && (Utf8::Apara(F.AsString()).empty() ||
                                                          F.AsString() == CestEmBrancoSelLote));
  // Writing "N" ends the chain, since BoxMudou acts on "S" alone.
  if (!Vazio && L.FieldByName(Box).AsString() == "S") L.FieldByName(Box).SetAsString("N");
}

// The map has the same 31 keys whatever was typed: 11 integer keys, 7 rates, 10 boxes and 3 texts.
// A filter left blank is therefore sent with a neutral value instead of being left out.
std::map<std::string, TValor> TSelAlteracaoProdutosLote::Filtros() {
  TKvClientDataSet& L = DataSet();
  std::map<std::string, TValor> F;
  for (const char* Chave : {"iPkGrupoProduto", "iPkTipoProduto", "iPkUnidadeMedida", "iPkMarcas", "iPkClassFiscal",
                            "iPkOrigemMaterial", "iPkSituacaoTributariaIcms", "iPkSituacaoTributariaIpi",
                            "iPkSituacaoTributariaPis", "iPkSituacaoTributariaCofins", "iFK_Entidades"})
    F[Chave] = TValor::Inteiro32(L.FieldByName(Chave).AsInteger());
  // Rates become decimals with two places, matching the "999,99" mask they are typed in.
  for (const char* Taxa : {"dAliquotaII", "dAliquotaICMS", "dReducaoICMS", "dIVASubTribICMS", "dAliquotaIPI",
                           "dAliquotaPIS", "dAliquotaCOFINS"})
    F[Taxa] = TValor::Decimal(TDecimal::DeDuplo(L.FieldByName(Taxa).AsFloat(), 2));
  // Anything other than "S", null included, goes out as "N".
  for (const auto& [Box, Valor] : BoxesSelLote())
    F[Box] = TValor::Texto(L.FieldByName(Box).AsString() == "S" ? "S" : "N");
  const std::string Cest = Utf8::Apara(L.FieldByName("sCEST").AsString());
  // An empty CEST is sent as the blank mask, not as an empty text.
  F["sCEST"] = TValor::Texto(Cest.empty() ? CestEmBrancoSelLote : Cest);
  F["sDescricaoProduto"] = TValor::Texto(Utf8::Apara(L.FieldByName("sDescricaoProduto").AsString()));
  std::string Familia;
  // The family is the product code up to its first space: "01.02. 0005" gives "01.02.". A code
  // without a space is kept whole, and with no product chosen the server is not asked.
  if (const int Produto = L.FieldByName("FK_ProdutoFamilia").AsInteger()) {
    const TValor Codigo = ValorCampoPorPk("PRODUTOS", "CODIGOPRODUTO", Produto);
    if (!Codigo.EhNulo()) Familia = Utf8::Apara(Codigo.ComoTexto());
    Familia = Familia.substr(0, Familia.find(' '));
  }
  F["sCodigoFamiliaProduto"] = TValor::Texto(Familia);
  return F;
}

void TSelAlteracaoProdutosLote::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& L = DataSet();
  // Posting first makes Filtros read the finished row. The row returns to editing before the grid
  // opens, so the filters can be changed for another search.
  if (L.EmEdicao()) L.Post();
  const std::map<std::string, TValor> Valores = Filtros();
  L.Edit();
  AbreAlteracaoProdutosLote(this, Valores);
}

void AbreSelAlteracaoProdutosLote(TComponent* Dono) {
  std::unique_ptr<TSelAlteracaoProdutosLote> Tela(new TSelAlteracaoProdutosLote(Dono));
  // The screen is not shown when Abre answers false.
  if (!Tela->Abre(0)) return;
  ExibeModal(*Tela);
}

// The order of Campos matters because the boxes attach to the filter before them. Padroes and
// Eventos are computed once, when this object is initialised.
extern const DefinicaoTela SelAlteracaoProdutosLote{
    .Classe = "TSelAlteracaoProdutosLote",
    .Caption = "Seleção para Alteração de Produtos em Lote",
    .Rotina = "AbreSelAlteracaoProdutosLote",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupSelLote("FK_ProdutoFamilia", "Família", "ProdutosAtivosRelatorio"),
               LookupSelLote("iPkGrupoProduto", "Grupo Produto", "GrupoProdutos"),
               LookupSelLote("iPkMarcas", "Marca", "Marcas"),
               BoxSelLote("sSoNaoInformadoMarca"),
               LookupSelLote("iPkClassFiscal", "Classificação Fiscal", "ClassificacoesFiscais"),
               BoxSelLote("sSoNaoInformadoClassFiscal"),
               LookupSelLote("iPkOrigemMaterial", "Origem da Mercadoria", "OrigemMercadoria"),
               LookupSelLote("iPkSituacaoTributariaIcms", "Situação Tributária do ICMS", "SituacaoTributariaIcms"),
               TaxaSelLote("dAliquotaICMS", "Alíq.Interna ICMS"),
               BoxSelLote("sSoNaoInformadoAliqICMS"),
               TaxaSelLote("dReducaoICMS", "Redução ICMS"),
               BoxSelLote("sSoNaoInformadoRedICMS"),
               TaxaSelLote("dIVASubTribICMS", "IVA-S.Trib-ICMS"),
               BoxSelLote("sSoNaoInformadoIVA"),
               LookupSelLote("iPkSituacaoTributariaIpi", "Situação Tributária do IPI", "SituacaoTributariaIpi"),
               TaxaSelLote("dAliquotaIPI", "Alíquota IPI"),
               BoxSelLote("sSoNaoInformadoAliqIPI"),
               LookupSelLote("iPkSituacaoTributariaPis", "Situação Tributária do Pis", "SituacaoTributariaPisCofins"),
               TaxaSelLote("dAliquotaPIS", "Alíquota PIS"),
               BoxSelLote("sSoNaoInformadoAliqPIS"),
               LookupSelLote("iPkSituacaoTributariaCofins", "Situação Tributária do Cofins",
                             "SituacaoTributariaPisCofins"),
               TaxaSelLote("dAliquotaCOFINS", "Alíquota COFINS"),
               BoxSelLote("sSoNaoInformadoAliqCOFINS"),
               TaxaSelLote("dAliquotaII", "Alíquota II"),
               BoxSelLote("sSoNaoInformadoAliqII"),
               LookupSelLote("iPkUnidadeMedida", "Unidade Medida Estoque", "UnidadeMedida"),
               LookupSelLote("iPkTipoProduto", "Tipo do Produto", "TipoProduto"),
               {.Campo = "sCEST", .Caption = "CEST", .Tipo = TTipoCampo::Lookup, .Tamanho = 9,
                .Lookup = "CESTCodigo"},
               BoxSelLote("sSoNaoInformadoCEST"),
               CamposTela::Texto("sDescricaoProduto", "Descrição do Produto", 60),
               LookupSelLote("iFK_Entidades", "Fornecedor", "Fornecedores")},
    .Padroes = PadroesSelLote(),
    .Eventos = EventosSelLote(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelAlteracaoProdutosLote(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Goes through the function above, so the menu opening and a direct call share the same
          // steps. The 0 is a fixed answer, as no record is chosen here.
          AbreSelAlteracaoProdutosLote(Dono);
          return 0;
        },
};
