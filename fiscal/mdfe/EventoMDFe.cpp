/*
 * Writes the XML of one MDF-e event and reports whether it was built without alerts. GeraXml
 * composes the Id, writes the common fields and leaves the author to GeraAutor and the part that
 * depends on the type to GeraDetalhe. They all write to the same Gerador, so the order of the
 * calls is the order of the elements. Two tables drive the types: one holds the descriptions, the
 * other the detail group and the size limit of its description. A failed check adds an alert and
 * writing goes on.
 */
#include "fiscal/mdfe/EventoMDFe.h"

#include <cstdio>
#include <string_view>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Enumerados.h"
#include "fiscal/mdfe/InfPagMDFe.h"
#include "platform/base/Numero.h"

namespace MDFe {

namespace {

// Looked up from value to text only. Some texts occur twice, such as "EPEC" and "MDF-e Cancelado",
// so a type cannot be recovered from its description. For the types listed in Detalhes the text is
// also written to descEvento, so changing it there means checking Maximo as well.
constexpr TLinhaCodigo<TdfTpEvento> Descricoes[] = {
    {evCCe, "Carta de Correcao"},
    {evCancelamento, "Cancelamento"},
    {evManifDestConfirmacao, "Confirmacao da Operacao"},
    {evManifDestCiencia, "Ciencia da Operacao"},
    {evManifDestDesconhecimento, "Desconhecimento da Operacao"},
    {evManifDestOperNaoRealizada, "Operacao nao Realizada"},
    {evEncerramento, "Encerramento"},
    {evEPEC, "EPEC"},
    {evInclusaoCondutor, "Inclusao Condutor"},
    {evMultiModal, "Registro Multimodal"},
    {evRegistroPassagem, "Registro de Passagem"},
    {evRegistroPassagemBRId, "Registro de Passagem BRId"},
    {evEPECNFe, "EPEC"},
    {evRegistroCTe, "CT-e Autorizado para NF-e"},
    {evRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {evRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {evCTeCancelado, "CT-e Cancelado"},
    {evMDFeCancelado, "MDF-e Cancelado"},
    {evMDFeCancelado2, "MDF-e Cancelado"},
    {evVistoriaSuframa, "Vistoria SUFRAMA"},
    {evConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {evCTeAutorizado, "CT-e Autorizado"},
    {evMDFeAutorizado, "MDF-e Autorizado"},
    {evMDFeAutorizado2, "MDF-e Autorizado"},
    {evCodigo110115, "Inclusao DF-e"},
    {evCodigo110116, "Pagamento Operacao MDF-e"},
    {evEncerramentoFisco, "Encerramento Fisco"},
    {evCodigo110117, "Confirmacao Servico Transporte"},
    {evCodigo110118, "Alteracao Pagamento Servico MDFe"},
};

// The detail group of a type and the size limits of its descEvento, whose
// maximum is the length of the longest description the schema accepts.
struct TLinhaDetalhe {
  TdfTpEvento Valor;
  std::string_view Grupo;
  // The field code under which descEvento is written; it differs between the groups.
  std::string_view Id;
  int16_t Maximo;
};
// Each Maximo equals the length of the matching text in Descricoes: "Cancelamento" has 12
// characters and "Inclusao Condutor" 17. A description made longer without raising its limit would
// exceed the size given to GravaCampo.
constexpr TLinhaDetalhe Detalhes[] = {
    {evCancelamento, "evCancMDFe", "EP02", 12},
    {evEncerramento, "evEncMDFe", "EP02", 12},
    {evInclusaoCondutor, "evIncCondutorMDFe", "EP02", 17},
    {evCodigo110115, "evIncDFeMDFe", "HP02", 13},
    {evCodigo110116, "evPagtoOperMDFe", "HP02", 24},
    {evCodigo110117, "evConfirmaServMDFe", "HP02", 30},
    {evCodigo110118, "evAlteracaoPagtoServMDFe", "HP02", 32},
};

// Gives the sequence number for the Id with leading zeros, so 1 becomes "01", while 120 takes the
// three-digit form.
std::string Sequencia(int32_t nSeqEvento) {
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, nSeqEvento < 99 ? "%.2d" : "%.3d", nSeqEvento);
  return Texto;
}

}  // namespace

int32_t TInfEvento::cOrgao() const {
  // An explicit cOrgao wins. Otherwise the first two digits of the key are used, which hold the
  // state code: a key starting with "35" gives 35. A key that is empty or does not start with a
  // number gives 0.
  if (FcOrgao != 0) return FcOrgao;
  return static_cast<int32_t>(TentaLeInteiro64(std::string_view(chMDFe).substr(0, 2)).value_or(0));
}

std::string TInfEvento::PegaCodigoEventoMDFe() const {
  return ConverteTipoEventoEmCodigo(tpEvento);
}

std::string TInfEvento::DescreveTipoEventoMDFe() const {
  return ConverteEnumeradoEmTexto(tpEvento, Descricoes);
}

bool TEventoMDFe::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  // Only the first event of the collection is written, and the collection must hold at least one.
  TInfEventoCollectionItem& Item = Evento.PegaItem(0);
  TInfEvento& InfEvento = Item.InfEvento;
  Gerador.GravaGrupo("eventoMDFe xmlns=\"" + std::string(NamespaceMDFe) + "\" versao=\"" + Versao +
                     "\"");
  const std::string Codigo = InfEvento.PegaCodigoEventoMDFe();
  // The Id is stored in the event as well as written. It joins "ID", the event code, the digits of
  // the key and the sequence number.
  InfEvento.Id = "ID" + Codigo + SomenteDigitos(InfEvento.chMDFe) + Sequencia(InfEvento.nSeqEvento);
  Gerador.GravaGrupo("infEvento Id=\"" + InfEvento.Id + "\"");
  // With a code of 6 digits, a key of 44 and a sequence of 2, the Id has 2 + 6 + 44 + 2 = 54
  // characters. A shorter one shows that a part is missing or incomplete.
  if (InfEvento.Id.size() < 54) Gerador.RegistraAlerta("EP04", "ID", "", "ID de Evento inválido");

  Gerador.GravaCampo(ctInteiro, "EP05", "cOrgao", 1, 2, 1, InfEvento.cOrgao());
  Gerador.GravaCampo(ctTexto, "EP06", "tpAmb", 1, 1, 1,
                     ConverteTipoAmbienteEmTexto(InfEvento.tpAmb), "Identificação do Ambiente");
  GeraAutor(InfEvento);
  Gerador.GravaCampo(ctTexto, "EP08", "chMDFe", 44, 44, 1, InfEvento.chMDFe, "Chave do DFe");
  if (!ValidaChaveAcesso(InfEvento.chMDFe))
    Gerador.RegistraAlerta("EP08", "chMDFe", "", "Chave de MDFe inválida");
  // Version 3.00 writes the time for the zone of the state given by cOrgao, the other versions
  // write it without regard to the state. The limit of 25 fits the longer form,
  // yyyy-mm-ddThh:nn:ss-03:00.
  Gerador.GravaCampo(ctTexto, "EP09", "dhEvento", 1, 25, 1,
                     Versao == "3.00"
                         ? FormataDataHoraUtcPorCodigoUf(InfEvento.cOrgao(), InfEvento.dhEvento)
                         : FormataDataHoraXml(InfEvento.dhEvento));
  // A code that cannot be read as a number is written as 0, which falls short of the six digits
  // required.
  Gerador.GravaCampo(ctInteiro, "EP10", "tpEvento", 6, 6, 1, TentaLeInteiro64(Codigo).value_or(0));
  Gerador.GravaCampo(ctInteiro, "EP11", "nSeqEvento", 1, 3, 1, InfEvento.nSeqEvento);
  Gerador.GravaGrupo("detEvento versaoEvento=\"" + Versao + "\"");
  GeraDetalhe(InfEvento);
  Gerador.GravaGrupo("/detEvento");
  Gerador.GravaGrupo("/infEvento");
  // The signature goes after infEvento has been closed but still inside eventoMDFe. Without a URI
  // the event is written unsigned.
  if (!Item.Signature.URI.empty()) {
    // The signature is built by a generator of its own, so the indentation setting is copied to
    // keep both parts in the same style.
    Item.Signature.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
    Item.Signature.GeraXml();
    Gerador.GravaTexto(Item.Signature.Gerador.ArquivoFormatoXML);
  }
  Gerador.GravaGrupo("/eventoMDFe");
  // An alert does not stop the writing, so the XML has been produced to its end even when this
  // returns false.
  return Gerador.ListaDeAlertas.empty();
}

// A CNPJ of a key of series 910 to 969 carries a CPF in its last 11 digits.
void TEventoMDFe::GeraAutor(const TInfEvento& Evento) {
  std::string Documento = SomenteDigitos(Evento.CNPJCPF);
  const int Serie = ExtraiSerieDaChave(Evento.chMDFe);
  // Dropping the first 3 of the 14 digits leaves the 11 of the CPF, and the length tests below
  // then choose the CPF field without a special case. A number of neither 11 nor 14 digits writes
  // no author field.
  if (Documento.size() == 14 && Serie >= 910 && Serie <= 969) Documento.erase(0, 3);
  if (Documento.size() == 11) {
    Gerador.GravaCampo(ctTexto, "EP07", "CPF", 11, 11, 1, Documento, "CPF");
    if (!VerificaCpfValido(Documento))
      Gerador.RegistraAlerta("HP11", "CPF", "CPF", ConteudoInvalido);
  } else if (Documento.size() == 14) {
    Gerador.GravaCampo(ctTexto, "EP07", "CNPJ", 14, 14, 1, Documento, "CNPJ(MF)");
    if (!VerificaCnpjValido(Documento))
      Gerador.RegistraAlerta("HP10", "CNPJ", "CNPJ(MF)", ConteudoInvalido);
  }
}

void TEventoMDFe::GeraProtocolo(std::string_view Id, const TDetEvento& Detalhe) {
  Gerador.GravaCampo(ctTexto, Id, "nProt", 15, 15, 1, Detalhe.nProt);
}

// A type without a detail group leaves detEvento empty.
void TEventoMDFe::GeraDetalhe(const TInfEvento& Evento) {
  // A new type needs both a row in Detalhes and a case in the switch. With only the row, the group
  // would hold nothing but descEvento; with only the case, the function would return before
  // reaching it.
  const TLinhaDetalhe* Linha = nullptr;
  for (const auto& L : Detalhes)
    if (L.Valor == Evento.tpEvento) Linha = &L;
  if (!Linha) return;
  const TDetEvento& Det = Evento.detEvento;
  const std::string Grupo(Linha->Grupo);
  Gerador.GravaGrupo(Grupo);
  Gerador.GravaCampo(ctTexto, Linha->Id, "descEvento", 5, Linha->Maximo, 1,
                     Evento.DescreveTipoEventoMDFe());
  switch (Evento.tpEvento) {
    case evCancelamento:
      GeraProtocolo("EP03", Det);
      Gerador.GravaCampo(ctTexto, "EP04", "xJust", 15, 255, 1, Det.xJust);
      break;
    case evEncerramento:
      GeraProtocolo("EP03", Det);
      Gerador.GravaCampo(ctData, "EP04", "dtEnc", 10, 10, 1, Det.dtEnc);
      Gerador.GravaCampo(ctInteiro, "EP05", "cUF", 2, 2, 1, Det.cUF);
      Gerador.GravaCampo(ctInteiro, "EP06", "cMun", 7, 7, 1, Det.cMun);
      break;
    case evInclusaoCondutor:
      Gerador.GravaGrupo("condutor");
      Gerador.GravaCampo(ctTexto, "EP04", "xNome", 1, 60, 1, Det.xNome);
      Gerador.GravaCampo(ctTexto, "EP05", "CPF", 11, 11, 1, Det.CPF);
      Gerador.GravaGrupo("/condutor");
      break;
    case evCodigo110115:
      GeraProtocolo("HP03", Det);
      Gerador.GravaCampo(ctInteiro, "HP04", "cMunCarrega", 7, 7, 1, Det.cMunCarrega);
      Gerador.GravaCampo(ctTexto, "HP05", "xMunCarrega", 2, 60, 1, Det.xMunCarrega);
      for (size_t I = 0; I < Det.infDoc.Quantidade(); ++I) {
        const TInfDocCollectionItem& Doc = Det.infDoc.PegaItem(I);
        Gerador.GravaGrupo("infDoc");
        Gerador.GravaCampo(ctInteiro, "HP07", "cMunDescarga", 7, 7, 1, Doc.cMunDescarga);
        Gerador.GravaCampo(ctTexto, "HP08", "xMunDescarga", 2, 60, 1, Doc.xMunDescarga);
        Gerador.GravaCampo(ctTexto, "HP09", "chNFe", 44, 44, 1, Doc.chNFe);
        Gerador.GravaGrupo("/infDoc");
      }
      break;
    case evCodigo110116:
      GeraProtocolo("HP03", Det);
      Gerador.GravaGrupo("infViagens");
      Gerador.GravaCampo(ctInteiro, "#", "qtdViagens", 5, 5, 1, Det.infViagens.qtdViagens);
      Gerador.GravaCampo(ctInteiro, "#", "nroViagem", 5, 5, 1, Det.infViagens.nroViagem);
      Gerador.GravaGrupo("/infViagens");
      // Each payment gets its own group here, whereas the payment change further down writes just
      // the first one in the list.
      for (size_t I = 0; I < Det.infPag.Quantidade(); ++I)
        GravaInfPag(Gerador, Det.infPag.PegaItem(I), false);
      break;
    case evCodigo110117: GeraProtocolo("HP03", Det); break;
    case evCodigo110118:
      GeraProtocolo("HP03", Det);
      if (Det.infPag.Quantidade() > 0) GravaInfPag(Gerador, Det.infPag.PegaItem(0), false);
      break;
    default: break;
  }
  // Closes the group opened from the same table row, so the two names cannot drift apart.
  Gerador.GravaGrupo("/" + Grupo);
}

}  // namespace MDFe
