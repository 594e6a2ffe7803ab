#include "nfse/core/LeituraMensagens.h"

#include <algorithm>

#include "nfse/core/JsonNFSe.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

std::string TextoDe(TElementoXml Item, const TNomeElemento& Nome, bool Atributo = false) {
  if (Nome.Nome.empty()) return {};
  if (Atributo)
    if (std::string Valor = Utf8::Apara(Item.Atributo(Nome.Nome)); !Valor.empty()) return Valor;
  TElementoXml Filho = Item.FilhoLocal(Nome.Nome);
  if (!Filho && !Nome.Alternativo.empty()) Filho = Item.FilhoLocal(Nome.Alternativo);
  return Filho ? Utf8::Apara(Filho.Texto()) : std::string();
}

std::vector<TElementoXml> Itens(TElementoXml Lista, const TNomeElemento& Item) {
  std::vector<TElementoXml> R = Lista.Filhos(Item.Nome);
  if (R.empty() && !Item.Alternativo.empty()) R = Lista.Filhos(Item.Alternativo);
  return R;
}

bool Contem(const std::vector<std::string>& Lista, const std::string& Texto) {
  return std::find(Lista.begin(), Lista.end(), Texto) != Lista.end();
}

bool EAlerta(const TRegraMensagens& Regra, TElementoXml Item, const std::string& Codigo) {
  if (!Regra.ElementoAlerta.empty() &&
      Contem(Regra.ValoresAlerta, Utf8::Apara(Item.FilhoLocal(Regra.ElementoAlerta).Texto())))
    return true;
  if (!Regra.AlertaCodigoContem.empty() && Codigo.find(Regra.AlertaCodigoContem) != std::string::npos)
    return true;
  return !Regra.AlertaCodigoIgual.empty() && Codigo == Regra.AlertaCodigoIgual;
}

void LeLista(const TRegraMensagens& Regra, TElementoXml Lista, bool SoAlertas,
             TNFSeWebserviceResponse& Resposta) {
  std::vector<TElementoXml> Lidos = Itens(Lista, Regra.Item);
  const bool SoALista = Lidos.empty() && Regra.ListaComoItem;
  if (SoALista) Lidos.push_back(Lista);
  const bool Atributo = Regra.ValoresEmAtributos;
  for (const TElementoXml& Item : Lidos) {
    std::string Descricao = Regra.DescricaoNoItem ? Utf8::Apara(Item.Texto())
                                                  : TextoDe(Item, Regra.Descricao, Atributo);
    if (Descricao.empty() && Regra.TextoDoItemComoDescricao) Descricao = Utf8::Apara(Item.Texto());
    if (Descricao.empty()) Descricao = Regra.MensagemPadrao;
    if (Descricao.empty() && (SoALista || !Regra.MensagemVazia)) continue;
    const std::string Codigo = TextoDe(Item, Regra.Codigo, Atributo);
    if (!Regra.CodigoSucesso.empty() && Codigo == Regra.CodigoSucesso) continue;
    if (Contem(Regra.CodigosIgnorados, Codigo)) continue;
    TNFSeEventoCollectionItem& M = SoAlertas || EAlerta(Regra, Item, Codigo)
                                       ? Resposta.Alertas.AdicionaItem()
                                       : Resposta.Erros.AdicionaItem();
    M.Codigo = Codigo;
    M.Descricao = Descricao;
    M.Correcao = TextoDe(Item, Regra.Correcao, Atributo);
  }
}

}  // namespace

void LeMensagensPorRegra(const TRegraMensagens& Regra, TElementoXml No,
                         TNFSeWebserviceResponse& Resposta) {
  if (!No) return;
  if (!Regra.ElementoStatus.empty() &&
      InteiroDoTexto(No.FilhoLocal(Regra.ElementoStatus).Texto()) == Regra.StatusSemMensagens)
    return;
  TElementoXml Lista;
  for (const std::string& Nome : Regra.Listas)
    if ((Lista = No.FilhoLocal(Nome))) break;
  if (!Lista && Regra.ProprioNo) Lista = No;
  if (Lista) LeLista(Regra, Lista, false, Resposta);
  if (Regra.ListaAlertas.empty()) return;
  if (const TElementoXml Alertas = No.FilhoLocal(Regra.ListaAlertas))
    LeLista(Regra, Alertas, true, Resposta);
}

}  // namespace NFSe
