#include "nfse/core/LeituraMensagens.h"

#include "nfse/core/NFSeWebserviceResponse.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

std::string TextoDe(TElementoXml Item, const TNomeElemento& Nome) {
  if (Nome.Nome.empty()) return {};
  TElementoXml Filho = Item.FilhoLocal(Nome.Nome);
  if (!Filho && !Nome.Alternativo.empty()) Filho = Item.FilhoLocal(Nome.Alternativo);
  return Filho ? Utf8::Apara(Filho.Texto()) : std::string();
}

std::vector<TElementoXml> Itens(TElementoXml Lista, const TNomeElemento& Item) {
  std::vector<TElementoXml> R = Lista.Filhos(Item.Nome);
  if (R.empty() && !Item.Alternativo.empty()) R = Lista.Filhos(Item.Alternativo);
  return R;
}

bool EAlerta(const TRegraMensagens& Regra, const std::string& Codigo) {
  if (!Regra.AlertaCodigoContem.empty() && Codigo.find(Regra.AlertaCodigoContem) != std::string::npos)
    return true;
  return !Regra.AlertaCodigoIgual.empty() && Codigo == Regra.AlertaCodigoIgual;
}

void LeLista(const TRegraMensagens& Regra, TElementoXml Lista, bool SoAlertas,
             TNFSeWebserviceResponse& Resposta) {
  std::vector<TElementoXml> Lidos = Itens(Lista, Regra.Item);
  const bool SoALista = Lidos.empty() && Regra.ListaComoItem;
  if (SoALista) Lidos.push_back(Lista);
  for (const TElementoXml& Item : Lidos) {
    const std::string Descricao =
        Regra.DescricaoNoItem ? Utf8::Apara(Item.Texto()) : TextoDe(Item, Regra.Descricao);
    if (Descricao.empty() && (SoALista || !Regra.MensagemVazia)) continue;
    const std::string Codigo = TextoDe(Item, Regra.Codigo);
    if (!Regra.CodigoSucesso.empty() && Codigo == Regra.CodigoSucesso) continue;
    TNFSeEventoCollectionItem& M = SoAlertas || EAlerta(Regra, Codigo)
                                       ? Resposta.Alertas.AdicionaItem()
                                       : Resposta.Erros.AdicionaItem();
    M.Codigo = Codigo;
    M.Descricao = Descricao;
    M.Correcao = TextoDe(Item, Regra.Correcao);
  }
}

}  // namespace

void LeMensagensPorRegra(const TRegraMensagens& Regra, TElementoXml No,
                         TNFSeWebserviceResponse& Resposta) {
  if (!No) return;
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
