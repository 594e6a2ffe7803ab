#include "fiscal/gnre/ConfigUf.h"

#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/Mensagem.h"
#include "platform/base/Numero.h"

namespace {

bool Sim(const std::string& Texto) { return MaiusculasAscii(Texto) == "S"; }

void LeItem(TLeitor& Leitor, TRetInfCodigoDescricao& Item) {
  Item.codigo = LeInteiro(Leitor, "ns1:codigo");
  Item.descricao = LeTexto(Leitor, "ns1:descricao");
}

void LeItem(TLeitor& Leitor, TRetInfCampoAdicional& Item) {
  Item.obrigatorio = LeTexto(Leitor, "ns1:obrigatorio");
  Item.codigo = static_cast<int>(LeInteiro64(LeTexto(Leitor, "ns1:codigo")));
  Item.tipo = LeTexto(Leitor, "ns1:tipo");
  Item.tamanho = LeInteiro(Leitor, "ns1:tamanho");
  if (Leitor.Grupo().find("ns1:casasDecimais") != std::string::npos)
    Item.casasDecimais = LeInteiro(Leitor, "ns1:casasDecimais");
  Item.titulo = LeTexto(Leitor, "ns1:titulo");
}

template <class TItem>
void CopiaItens(const TListaDona<TItem>& Origem, TListaDona<TItem>& Destino) {
  for (size_t I = 0; I < Origem.Quantidade(); ++I) Destino.Acrescenta() = Origem.LeItem(I);
}

// Runs the reader of a sub-list over the revenue element and copies its items.
template <class TLista, class TItem>
void LeSubLista(const std::string& Receita, TListaDona<TItem>& Destino) {
  TLista Lista;
  Lista.Leitor.Arquivo = Receita;
  Lista.LeXml();
  CopiaItens(Lista.Itens, Destino);
}

}  // namespace

template <class TItem>
bool TRetListaReceita<TItem>::LeXml() {
  return LeSemExcecao(FContainer, [&] {
    if (Leitor.ExtraiGrupo(1, FContainer).empty()) return false;
    int N = 1;
    for (; !Leitor.ExtraiGrupo(2, FElemento, "", N).empty(); ++N)
      LeItem(Leitor, Itens.Acrescenta());
    if (N == 1) Itens.Acrescenta();
    return true;
  });
}

template class TRetListaReceita<TRetInfCodigoDescricao>;
template class TRetListaReceita<TRetInfCampoAdicional>;

bool TRetReceita::LeXml() {
  return LeSemExcecao("ns1:receitas", [&] {
    if (Leitor.ExtraiGrupo(1, "ns1:receitas").empty()) return false;
    int N = 1;
    for (;; ++N) {
      const std::string Receita = Leitor.ExtraiGrupo(2, "ns1:receita", "", N);
      if (Receita.empty()) break;
      TRetInfReceitaCollectionItem& Item = Receitas.Acrescenta();
      TRetInfReceita& R = Item.RetInfReceita;
      R.codigo = static_cast<int>(
          TentaLeInteiro64(Leitor.LeAtributo("codigo", "ns1:receita")).value_or(0));
      R.descricao = Leitor.LeAtributo("descricao", "ns1:receita");
      if (Receita.find("courier") != std::string::npos)
        R.courier = Leitor.LeAtributo("courier", "ns1:receita");
      R.exigeContribuinteEmitente = LeTexto(Leitor, "ns1:exigeContribuinteEmitente");
      R.exigeDetalhamentoReceita = LeTexto(Leitor, "ns1:exigeDetalhamentoReceita");
      R.exigeProduto = LeTexto(Leitor, "ns1:exigeProduto");
      R.exigePeriodoReferencia = LeTexto(Leitor, "ns1:exigePeriodoReferencia");
      R.exigePeriodoApuracao = LeTexto(Leitor, "ns1:exigePeriodoApuracao");
      R.exigeParcela = LeTexto(Leitor, "ns1:exigeParcela");
      R.valorExigido = LeTexto(Leitor, "ns1:valorExigido");
      R.exigeDocumentoOrigem = LeTexto(Leitor, "ns1:exigeDocumentoOrigem");
      R.exigeContribuinteDestinatario = LeTexto(Leitor, "ns1:exigeContribuinteDestinatario");
      R.exigeDataVencimento = LeTexto(Leitor, "ns1:exigeDataVencimento");
      R.exigeDataPagamento = LeTexto(Leitor, "ns1:exigeDataPagamento");
      R.exigeConvenio = LeTexto(Leitor, "ns1:exigeConvenio");
      R.exigeCamposAdicionais = LeTexto(Leitor, "ns1:exigeCamposAdicionais");

      if (Sim(R.exigeDetalhamentoReceita))
        LeSubLista<TRetDetalhamentoReceita>(Receita, Item.Detalhamentos);
      if (Sim(R.exigeProduto)) LeSubLista<TRetProduto>(Receita, Item.Produtos);
      if (Sim(R.exigePeriodoReferencia) && Sim(R.exigePeriodoApuracao))
        LeSubLista<TRetPeriodoApuracao>(Receita, Item.PeriodosApuracao);
      if (Sim(R.exigeDocumentoOrigem))
        LeSubLista<TRetTipoDocumentoOrigem>(Receita, Item.TiposDocumentosOrigem);
      if (Sim(R.exigeCamposAdicionais))
        LeSubLista<TRetCampoAdicional>(Receita, Item.CamposAdicionais);
    }
    if (N == 1) Receitas.Acrescenta();
    return true;
  });
}

bool TTConfigUf::LeXml() {
  return LeSemExcecao("ns1:TConfigUf", [&] {
    Leitor.AtribuiGrupo(Leitor.Arquivo);
    if (Leitor.ExtraiGrupo(1, "ns1:TConfigUf").empty()) return false;
    bool Ok;
    ambiente = ConverteTextoEmTipoAmbiente(Ok, LeTexto(Leitor, "ns1:ambiente"));
    Uf = LeTexto(Leitor, "ns1:Uf");
    codigo = LeInteiro(Leitor, "ns1:codigo");
    descricao = LeTexto(Leitor, "ns1:descricao");
    exigeUfFavorecida = LeTexto(Leitor, "ns1:exigeUfFavorecida");
    exigeReceita = LeTexto(Leitor, "ns1:exigeReceita");
    if (!Sim(exigeReceita)) return true;
    const std::string Receitas = Leitor.ExtraiGrupo(2, "ns1:receitas");
    if (Receitas.empty()) return true;
    RetReceita.Leitor.Arquivo = Receitas;
    RetReceita.LeXml();
    if (RetReceita.Receitas.Quantidade() == 0) return true;
    const struct {
      std::string* Campo;
      const char* Tag;
    } Flags[] = {
        {&exigeDetalhamentoReceita, "ns1:exigeDetalhamentoReceita"},
        {&exigeContribuinteEmitente, "ns1:exigeContribuinteEmitente"},
        {&exigeProduto, "ns1:exigeProduto"},
        {&exigePeriodoReferencia, "ns1:exigePeriodoReferencia"},
        {&exigePeriodoApuracao, "ns1:exigePeriodoApuracao"},
        {&exigeParcela, "ns1:exigeParcela"},
        {&exigeDocumentoOrigem, "ns1:exigeDocumentoOrigem"},
        {&exigeContribuinteDestinatario, "ns1:exigeContribuinteDestinatario"},
        {&exigeDataVencimento, "ns1:exigeDataVencimento"},
        {&exigeDataPagamento, "ns1:exigeDataPagamento"},
        {&exigeConvenio, "ns1:exigeConvenio"},
    };
    for (const auto& F : Flags) *F.Campo = LeTexto(Leitor, F.Tag);
    return true;
  });
}
