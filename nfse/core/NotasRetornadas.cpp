/*
 * Walks the notes listed in an answer, following paths and names supplied as data in Lista. Each
 * item is narrowed to its note element, which may end the walk, be skipped or be loaded; existing
 * notes are searched before the provider loads the item and saves the file.
 */
#include "nfse/core/NotasRetornadas.h"

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// An empty path gives the node itself; a missing step gives a null element.
TElementoXml Segue(TElementoXml No, const std::vector<std::string>& Caminho) {
  for (const std::string& Nome : Caminho) {
    if (!No) break;
    No = No.FilhoLocal(Nome);
  }
  return No;
}

std::string NumeroEm(TElementoXml Nota, const std::vector<std::string>& Caminho) {
  // Without this test an empty path would lead to the note itself, and its own text would pass for
  // a number.
  if (Caminho.empty()) return {};
  const TElementoXml No = Segue(Nota, Caminho);
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

}  // namespace

size_t CarregaNotasRetornadas(TVEZuNFSeXProvider& Provedor, TNotasFiscais& Notas,
                              const TListaNotasRetornadas& Lista, TElementoXml No,
                              TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Pai = Segue(No, Lista.Lista);
  std::vector<TElementoXml> Itens;
  if (Pai) Itens = Pai.Filhos(Lista.Item);
  // The alternative name is tried only when the first finds nothing; the two are never mixed.
  if (Pai && Itens.empty() && !Lista.ItemAlternativo.empty())
    Itens = Pai.Filhos(Lista.ItemAlternativo);
  if (Itens.empty()) {
    if (Lista.ErroSemNotas) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    return 0;
  }
  size_t Carregadas = 0;
  for (const TElementoXml& Item : Itens) {
    const TElementoXml Nota = Lista.Envoltorio.empty() ? Item : Item.FilhoLocal(Lista.Envoltorio);
    if (!Nota) continue;
    // Notes loaded before this one stay loaded. This test precedes Pula, so a note lacking both
    // paths ends the list.
    if (!Lista.Fim.empty() && !Segue(Nota, Lista.Fim)) break;
    if (!Lista.Pula.empty() && !Segue(Nota, Lista.Pula)) continue;
    const std::string Rps = NumeroEm(Nota, Lista.NumeroRps);
    const std::string NFSe = NumeroEm(Nota, Lista.NumeroNFSe);
    TNotaFiscal* Achada = Rps.empty() ? nullptr : Notas.BuscaPorNumeroRps(Rps);
    if (!Achada && !NFSe.empty()) Achada = Notas.BuscaPorNumeroNFSe(NFSe);
    // A null Achada tells the provider that no note matched. It receives the whole item, including
    // the wrapper around the note.
    TNotaFiscal& Carregada = Provedor.CarregaNotaXml(Achada, Item.XmlExterno());
    Provedor.SalvaArquivoNFSe(Carregada);
    ++Carregadas;
  }
  return Carregadas;
}

}  // namespace NFSe
