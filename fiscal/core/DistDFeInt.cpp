#include "fiscal/core/DistDFeInt.h"

#include <optional>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/Mensagem.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "platform/xml/DocumentoXml.h"

namespace {

// An NSU of fifteen digits; 0 when the text is not a number.
std::string NsuComZeros(std::string_view Nsu) {
  return PreencheComZerosAEsquerda(TentaLeInteiro64(Utf8::Apara(Nsu)).value_or(0), 15);
}

std::string ComDeclaracao(const std::string& Xml) {
  if (Xml.starts_with("<?xml")) return Xml;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Xml;
}

}  // namespace

TDistDFeInt::TDistDFeInt(std::string Versao, std::string AtributoNamespace,
                         std::string ElementoEnvelope, std::string ElementoGrupoChave,
                         std::string ElementoChave, bool GravaCUFAutor)
    : versao(std::move(Versao)),
      FAtributoNamespace(std::move(AtributoNamespace)),
      FElementoEnvelope(std::move(ElementoEnvelope)),
      FElementoGrupoChave(std::move(ElementoGrupoChave)),
      FElementoChave(std::move(ElementoChave)),
      FGravaCUFAutor(GravaCUFAutor) {}

bool TDistDFeInt::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  if (!FElementoEnvelope.empty()) Gerador.GravaGrupo(FElementoEnvelope);
  AbreRaiz(Gerador, "distDFeInt", FAtributoNamespace, versao);
  GravaAmbiente(Gerador, "A03", tpAmb);
  if (FGravaCUFAutor)
    Gerador.GravaCampo(ctInteiro, "A04", "cUFAutor", 2, 2, 0, cUFAutor, "Sigla da UF");
  Gerador.GravaCnpjCpf("A05", "A06", CNPJCPF, true, true);
  if (!NSU.empty()) {
    Gerador.GravaGrupo("consNSU");
    Gerador.GravaCampo(ctTexto, "A10", "NSU", 1, 15, 1, NsuComZeros(NSU), "NSU específico");
    Gerador.GravaGrupo("/consNSU");
  } else if (!chDFe.empty()) {
    Gerador.GravaGrupo(FElementoGrupoChave);
    Gerador.GravaCampo(ctTexto, "A12", FElementoChave, 44, 44, 1, chDFe, "Chave do DFe");
    if (!ValidaChaveAcesso(chDFe))
      Gerador.RegistraAlerta("A12", FElementoChave, "Chave do DFe", "Chave do DFe inválida");
    Gerador.GravaGrupo("/" + FElementoGrupoChave);
  } else {
    Gerador.GravaGrupo("distNSU");
    Gerador.GravaCampo(ctTexto, "A08", "ultNSU", 1, 15, 1, NsuComZeros(ultNSU),
                       "Último NSU recebido pela Empresa");
    Gerador.GravaGrupo("/distNSU");
  }
  Gerador.GravaGrupo("/distDFeInt");
  if (!FElementoEnvelope.empty()) Gerador.GravaGrupo("/" + FElementoEnvelope);
  return Gerador.ListaDeAlertas.empty();
}

bool TRetDistDFeInt::LeXml() {
  TextoRetorno = Leitor.Arquivo;
  docZip.Limpa();
  ListaDeAlertas.clear();
  if (Leitor.ExtraiGrupo(1, "retDistDFeInt").empty()) return false;
  std::string Contexto;  // the document being read
  try {
    versao = Leitor.LeAtributo("versao", "retDistDFeInt");
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    dhResp = LeDataHora(Leitor, "dhResp");
    ultNSU = LeTexto(Leitor, "ultNSU");
    maxNSU = LeTexto(Leitor, "maxNSU");

    for (int N = 1;; ++N) {
      const std::string Grupo = Leitor.ExtraiGrupo(2, "docZip", "", N);
      if (Grupo.empty()) break;
      TdocZipCollectionItem& Item = docZip.Acrescenta();
      Item.NSU = Leitor.LeAtributo("NSU", "docZip");
      Contexto = "Documento do NSU " + Item.NSU + ": ";
      Item.NomeSchema = Leitor.LeAtributo("schema", "docZip");
      const size_t Inicio = Grupo.find('>') + 1;
      Item.ConteudoZip = Grupo.substr(Inicio, Grupo.find("</docZip") - Inicio);
      bool Ok;
      Item.schema = ConverteTextoEmSchemaDFe(Ok, Item.NomeSchema);
      if (!Ok) {
        Item.schema = schDesconhecido;
        ListaDeAlertas.push_back("NSU " + Item.NSU + ": schema \"" + Item.NomeSchema +
                                 "\" desconhecido; documento mantido sem leitura.");
        continue;
      }
      const std::optional<std::string> Compactado = DecodificaBase64(Item.ConteudoZip);
      if (!Compactado) throw EVEZuDFeException("Conteúdo Base64 inválido.");
      std::string Xml = Descompacta(*Compactado, TamanhoMaximoDocumento);
      if (!Utf8::Valido(Xml)) Xml = Windows1252ParaUtf8(Xml);
      RecusaEntidadesDeclaradas(Xml);
      LeDocumento(Item, Xml);
    }
  } catch (const std::exception& E) {
    throw EVEZuException(Contexto + E.what());
  }
  return true;
}

void TRetDistDFeInt::LeDocumento(TdocZipCollectionItem& Item, const std::string& Xml) const {
  TLeitor L;
  L.Arquivo = Xml;
  bool Ok;
  const std::string Chave = "ch" + FTipoDFe;

  if (const std::string Resumo = L.ExtraiGrupo(1, "res" + FTipoDFe); !Resumo.empty()) {
    Item.XmlDocumento = ComDeclaracao(Resumo);
    TresDFe& R = Item.resDFe;
    R.chDFe = LeTexto(L, Chave);
    R.CNPJCPF = L.LeCnpjCpf();
    R.xNome = LeTexto(L, "xNome");
    R.IE = LeTexto(L, "IE");
    R.dhEmi = LeDataHora(L, "dhEmi");
    R.tpNF = ConverteTextoEmTpNf(Ok, LeTexto(L, "tpNF"));
    R.vNF = Currency::DeReal(L.LeCampo(ctDecimal2, "vNF").Real());
    R.digVal = LeTexto(L, "digVal");
    R.dhRecbto = LeDataHora(L, "dhRecbto");
    R.nProt = LeTexto(L, "nProt");
    R.cSitDFe = ConverteTextoEmSituacaoDFe(Ok, LeTexto(L, "cSitNFe"));
  }

  if (const std::string Evento = L.ExtraiGrupo(1, "resEvento"); !Evento.empty()) {
    Item.XmlDocumento = ComDeclaracao(Evento);
    TresEvento& R = Item.resEvento;
    R.cOrgao = LeInteiro(L, "cOrgao");
    R.CNPJCPF = L.LeCnpjCpf();
    R.chDFe = LeTexto(L, Chave);
    R.dhEvento = LeDataHora(L, "dhEvento");
    R.tpEvento = ConverteTextoEmTipoEventoDFe(Ok, LeTexto(L, "tpEvento"), FTipoDFe);
    R.nSeqEvento = static_cast<uint8_t>(LeInteiro(L, "nSeqEvento"));
    R.xEvento = LeTexto(L, "xEvento");
    R.dhRecbto = LeDataHora(L, "dhRecbto");
    R.nProt = LeTexto(L, "nProt");
  }

  const std::string Minusculo = MinusculasAscii(FTipoDFe);
  std::string Processado = L.ExtraiGrupo(1, Minusculo + "Proc");
  if (Processado.empty()) Processado = L.ExtraiGrupo(1, Minusculo + "OSProc");
  if (Processado.empty()) Processado = L.ExtraiGrupo(1, "GTVeProc");
  if (!Processado.empty()) {
    Item.XmlDocumento = ComDeclaracao(Processado);
    TresDFe& R = Item.resDFe;
    const std::string Informacao = FTipoDFe == "CTe" ? "infCte" : "inf" + FTipoDFe;
    L.ExtraiGrupo(2, Informacao);
    // The Id is the kind's name followed by the key.
    R.chDFe = Utf8::Copia(L.LeAtributo("Id", Informacao), Utf8::Tamanho(FTipoDFe), 44);
    L.ExtraiGrupo(3, "emit");
    R.CNPJCPF = L.LeCnpjCpf();
    R.xNome = LeTexto(L, "xNome");
    R.IE = LeTexto(L, "IE");
    L.ExtraiGrupo(3, "ide");
    R.dhEmi = LeDataHora(L, "dhEmi");
    if (R.dhEmi == 0) R.dhEmi = L.LeCampo(ctData, "dEmi").DataHora();
    R.tpNF = ConverteTextoEmTpNf(Ok, LeTexto(L, "tpNF"));
    L.ExtraiGrupo(3, "total");
    R.vNF = Currency::DeReal(L.LeCampo(ctDecimal2, "vNF").Real());
    if (R.vNF == Currency()) {
      L.ExtraiGrupo(3, "vPrest");
      R.vNF = Currency::DeReal(L.LeCampo(ctDecimal2, "vTPrest").Real());
    }
    L.ExtraiGrupo(2, "infProt");
    R.digVal = LeTexto(L, "digVal");
    R.dhRecbto = LeDataHora(L, "dhRecbto");
    R.nProt = LeTexto(L, "nProt");
    switch (LeInteiro(L, "cStat")) {
      case 100: R.cSitDFe = sd1; break;
      case 110: R.cSitDFe = sd2; break;
      case 101: R.cSitDFe = sd3; break;
      case 132: R.cSitDFe = sd4; break;
      default: break;
    }
  }

  const std::string ProcEvento = L.ExtraiGrupo(1, "procEvento" + FTipoDFe);
  if (ProcEvento.empty()) return;
  Item.XmlDocumento = ComDeclaracao(ProcEvento);
  TprocEvento& P = Item.procEvento;
  P.Id = L.LeAtributo("Id", "infEvento");
  P.cOrgao = LeInteiro(L, "cOrgao");
  P.tpAmb = LeAmbiente(L);
  P.CNPJ = LeTexto(L, "CNPJ");
  P.chDFe = LeTexto(L, Chave);
  P.dhEvento = LeDataHora(L, "dhEvento");
  P.tpEvento = ConverteTextoEmTipoEventoDFe(Ok, LeTexto(L, "tpEvento"), FTipoDFe);
  P.nSeqEvento = LeInteiro(L, "nSeqEvento");
  P.verEvento = LeTexto(L, "verEvento");

  if (!L.ExtraiGrupo(2, "detEvento").empty()) {
    TprocEvento_DetEvento& D = P.detEvento;
    D.versao = L.LeAtributo("versao", "detEvento");
    D.nProt = LeTexto(L, "nProt");
    D.xJust = LeTexto(L, "xJust");
    D.xCorrecao = LeTexto(L, "xCorrecao");
    D.descEvento = LeTexto(L, "descEvento");
    D.tpAutor = LeInteiro(L, "tpAutor");
    D.verAplic = LeTexto(L, "verAplic");
    if (!L.ExtraiGrupo(3, "CTe").empty()) {
      D.CTe.chCTe = LeTexto(L, "chCTe");
      D.CTe.modal = ConverteTextoEmModal(Ok, LeTexto(L, "modal"));
      D.CTe.dhEmi = LeDataHora(L, "dhEmi");
      D.CTe.nProt = LeTexto(L, "nProt");
      D.CTe.dhRecbto = LeDataHora(L, "dhRecbto");
    }
    if (!L.ExtraiGrupo(3, "emit").empty()) {
      D.emit.CNPJ = LeTexto(L, "CNPJ");
      D.emit.IE = LeTexto(L, "IE");
      D.emit.xNome = LeTexto(L, "xNome");
    }
    for (int N = 1; !L.ExtraiGrupo(3, "itensAverbados", "", N).empty(); ++N) {
      TitensAverbadosCollectionItem& I = D.itensAverbados.Acrescenta();
      I.dhEmbarque = LeDataHora(L, "dhEmbarque");
      I.dhAverbacao = LeDataHora(L, "dhAverbacao");
      I.nDue = LeTexto(L, "nDue");
      I.nItem = LeInteiro(L, "nItem");
      I.nItemDue = LeInteiro(L, "nItemDue");
      I.qItem = LeInteiro(L, "qItem");
      I.motAlteracao = LeInteiro(L, "motAlteracao");
    }
  }

  if (L.ExtraiGrupo(2, "retEvento").empty() && L.ExtraiGrupo(2, "retEvento" + FTipoDFe).empty())
    return;
  TprocEvento_RetInfEvento& R = P.RetInfEvento;
  R.Id = L.LeAtributo("Id", "infEvento");
  R.tpAmb = LeAmbiente(L);
  R.verAplic = LeTexto(L, "verAplic");
  R.cOrgao = LeInteiro(L, "cOrgao");
  R.cStat = LeInteiro(L, "cStat");
  R.xMotivo = LeTexto(L, "xMotivo");
  R.chDFe = LeTexto(L, Chave);
  R.tpEvento = ConverteTextoEmTipoEventoDFe(Ok, LeTexto(L, "tpEvento"), FTipoDFe);
  R.xEvento = LeTexto(L, "xEvento");
  R.nSeqEvento = LeInteiro(L, "nSeqEvento");
  R.CNPJDest = LeTexto(L, "CNPJDest");
  R.dhRegEvento = LeDataHora(L, "dhRegEvento");
  R.nProt = LeTexto(L, "nProt");
}
