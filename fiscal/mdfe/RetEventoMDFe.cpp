/*
 * Reads a processed event or a bare answer into one object by walking the nested groups of Leitor.
 * Selecting a group makes it the source of the fields read next, so the plain fields of a group
 * are taken before the reader goes a level down. LeXml tries the event first and then the answer,
 * and either one is enough. The lists grow by CriaItem and are not emptied before a reading.
 */
#include "fiscal/mdfe/RetEventoMDFe.h"

#include "fiscal/core/Enumerados.h"
#include "fiscal/core/Mensagem.h"
#include "fiscal/mdfe/InfPagMDFe.h"

namespace MDFe {

namespace {

TdfTpEvento TipoEvento(TLeitor& Leitor) {
  return ConverteCodigoLido(ConverteCodigoEmTipoEventoMDFe, LeTexto(Leitor, "tpEvento"));
}

}  // namespace

bool TRetEventoMDFe::LeXml() {
  bool Lido = false;
  return LeSemExcecao("retEventoMDFe", [&] {
    if (!Leitor.ExtraiGrupo(1, "eventoMDFe").empty()) {
      LeEvento();
      Lido = true;
    }
    // The second root is looked for only when the first is missing, so a "retEnvEvento" stays the
    // selected group. Without either, an event read above still gives true.
    if (Leitor.ExtraiGrupo(1, "retEnvEvento").empty() &&
        Leitor.ExtraiGrupo(1, "retEventoMDFe").empty())
      return Lido;
    LeResposta();
    return true;
  });
}

void TRetEventoMDFe::LeEvento() {
  if (!Leitor.ExtraiGrupo(2, "infEvento").empty()) {
    InfEvento.Id = Leitor.LeAtributo("Id", "infEvento");
    InfEvento.AtribuicOrgao(LeInteiro(Leitor, "cOrgao"));
    InfEvento.tpAmb = LeAmbiente(Leitor);
    InfEvento.CNPJCPF = Leitor.LeCnpjCpf();
    InfEvento.chMDFe = LeTexto(Leitor, "chMDFe");
    InfEvento.dhEvento = LeDataHora(Leitor, "dhEvento");
    InfEvento.tpEvento = TipoEvento(Leitor);
    InfEvento.nSeqEvento = LeInteiro(Leitor, "nSeqEvento");
    if (!Leitor.ExtraiGrupo(3, "detEvento").empty()) LeDetalhe();
  }
  // The signature is a level 2 group like infEvento, so selecting it replaces infEvento as the
  // source of fields; that is why it comes last.
  if (Leitor.ExtraiGrupo(2, "Signature").empty()) return;
  Signature.LeDoGrupo(Leitor);
}

// Every field of every type is looked for.
void TRetEventoMDFe::LeDetalhe() {
  TDetEvento& Det = InfEvento.detEvento;
  InfEvento.versaoEvento = Leitor.LeAtributo("versaoEvento", "detEvento");
  Det.descEvento = LeTexto(Leitor, "descEvento");
  Det.nProt = LeTexto(Leitor, "nProt");
  Det.dtEnc = Leitor.LeCampo(ctData, "dtEnc").DataHora();
  Det.cUF = LeInteiro(Leitor, "cUF");
  Det.cMun = LeInteiro(Leitor, "cMun");
  Det.xJust = LeTexto(Leitor, "xJust");
  Det.xNome = LeTexto(Leitor, "xNome");
  Det.CPF = LeTexto(Leitor, "CPF");
  Det.cMunCarrega = LeInteiro(Leitor, "cMunCarrega");
  Det.xMunCarrega = LeTexto(Leitor, "xMunCarrega");
  if (!Leitor.ExtraiGrupo(4, "infViagens").empty()) {
    Det.infViagens.qtdViagens = LeInteiro(Leitor, "qtdViagens");
    Det.infViagens.nroViagem = LeInteiro(Leitor, "nroViagem");
  }
  // N counts from 1 and the first missing group ends the loop: two infDoc groups give two items
  // and stop it at N = 3.
  for (int N = 1; !Leitor.ExtraiGrupo(4, "infDoc", "", N).empty(); ++N) {
    TInfDocCollectionItem& Doc = Det.infDoc.CriaItem();
    Doc.cMunDescarga = LeInteiro(Leitor, "cMunDescarga");
    Doc.xMunDescarga = LeTexto(Leitor, "xMunDescarga");
    Doc.chNFe = LeTexto(Leitor, "chNFe");
  }
  for (int N = 1; !Leitor.ExtraiGrupo(4, "infPag", "", N).empty(); ++N)
    LeInfPag(Leitor, Det.infPag.CriaItem(), 4, false);
}

// The reader's status ends as that of the last answered event.
void TRetEventoMDFe::LeResposta() {
  versao = Leitor.LeAtributo("versao", "");
  int N = 1;
  for (; !Leitor.ExtraiGrupo(2, "infEvento", "", N).empty(); ++N) {
    TRetInfEvento& Ret = retEvento.CriaItem().RetInfEvento;
    Ret.XML = Leitor.Grupo();
    Ret.Id = Leitor.LeAtributo("Id", "infEvento");
    Ret.tpAmb = LeAmbiente(Leitor);
    Ret.verAplic = LeTexto(Leitor, "verAplic");
    Ret.cOrgao = LeInteiro(Leitor, "cOrgao");
    Ret.cStat = LeInteiro(Leitor, "cStat");
    Ret.xMotivo = LeTexto(Leitor, "xMotivo");
    Ret.chMDFe = LeTexto(Leitor, "chMDFe");
    Ret.tpEvento = TipoEvento(Leitor);
    Ret.xEvento = LeTexto(Leitor, "xEvento");
    Ret.nSeqEvento = LeInteiro(Leitor, "nSeqEvento");
    Ret.dhRegEvento = LeDataHora(Leitor, "dhRegEvento");
    Ret.nProt = LeTexto(Leitor, "nProt");
    tpAmb = Ret.tpAmb;
    cStat = Ret.cStat;
    xMotivo = Ret.xMotivo;
  }
  // N is still 1 only when no infEvento was found; two answers would have left it at 3.
  if (N == 1) retEvento.CriaItem();
}

}  // namespace MDFe
