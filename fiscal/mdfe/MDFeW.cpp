/*
 * Turns the MDF-e model into XML by handing groups and fields, in document order, to Gerador,
 * which gathers the text and the alerts. GeraXml derives the access key first, opens the outer
 * groups, lets GeraInfMDFe run the sections in turn, then adds the QR code, the signature and,
 * when there is a protocol number, the protocol. The answers of Layout300() decide which fields
 * exist and how keys and dates are written. Two results are shared through members: FChaveAcesso,
 * set by MontaChave and needed by GeraInfRespTec, and FMunicipio, set by AjustaMunicipio and
 * needed by GeraEnderEmit, so those setters must run first. An alert does not stop the writing; it
 * makes GeraXml return false.
 */
#include "fiscal/mdfe/MDFeW.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/InfPagMDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "platform/base/Numero.h"

namespace MDFe {

TMDFeW::TMDFeW(TMDFe& Documento) : MDFe(Documento) {
  // The entry "MDFe xmlns" repeats the beginning of the header text that GeraXml builds for the
  // MDFe group, so a change to that text has to be checked against this list.
  Gerador.TagsSemNivel = "|?xml version|MDFe xmlns|infMDFe versao|";
  Gerador.Opcoes.QuebraLinha = ";";
}

// Builds the access key from the model and writes three values back into it: the Id, the check
// digit and the numeric code. GeraXml and GeraIde read those afterwards, so calling this later
// would leave the XML with an Id, cDV or cMDF that does not belong to the key.
void TMDFeW::MontaChave() {
  const TIde& Ide = MDFe.ide;
  // The 3.00 schema's key keeps a CNPJ's letters; the 1.00 one digits only.
  const std::string& Emitente = MDFe.emit.CNPJCPF;
  // The emission type goes through its XML text, so the key carries the same code that GeraIde
  // writes as tpEmis. A mod that does not read as a number counts as 0 here, and GeraIde applies
  // the same fallback, which keeps key and field in step.
  FChaveAcesso = MontaChaveAcesso(Ide.cUF, Layout300() ? Emitente : SomenteDigitos(Emitente), Ide.serie, Ide.dhEmi,
                                  Ide.nMDF, static_cast<int>(LeInteiro64(ConverteTipoEmissaoEmTexto(Ide.tpEmis))),
                                  Ide.cMDF, static_cast<int>(TentaLeInteiro64(Ide.mod).value_or(0)));
  // Only the Id gets the "MDFe" prefix. FChaveAcesso stays bare because the CSRT hash is
  // calculated over the key alone.
  MDFe.infMDFe.ID = "MDFe" + FChaveAcesso;
  // Both values are taken from the finished key so that ide cannot disagree with it. A key that
  // ends in 000012347 gives cMDF 1234 and cDV 7.
  MDFe.ide.cDV = ExtraiDigitoDaChave(FChaveAcesso);
  MDFe.ide.cMDF = ExtraiCodigoNumericoDaChave(FChaveAcesso);
}

// Returns true when no alert was recorded. On false the XML is still complete in Gerador, so a
// caller can show the alerts next to the text. The model is changed on the way, through
// MontaChave.
bool TMDFeW::GeraXml() {
  // The writer can be run again on the same object: without clearing, the new XML would follow the
  // old one, and alerts from an earlier run would make a good document return false.
  Gerador.ListaDeAlertas.clear();
  Gerador.LayoutArquivoTXT.clear();
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ArquivoFormatoTXT.clear();
  bool Ok = false;
  VersaoDF = ConverteNumeroEmVersaoMDFe(Ok, MDFe.infMDFe.Versao);
  // The 3.00 schema's CNPJ takes letters; the 1.00 one digits only.
  Gerador.Opcoes.CnpjAlfanumerico = Layout300();
  // Has to come before the infMDFe group, whose Id attribute uses the result, and before the
  // sections, which write cMDF and cDV.
  MontaChave();

  const std::string Namespace = "xmlns=\"" + std::string(NamespaceMDFe) + "\"";
  // A filled protocol number is the sole sign of a processed document. It adds the outer mdfeProc
  // here and the protocol with the closing group further down; both places test this same flag, so
  // the groups stay balanced.
  const bool Processado = !MDFe.procMDFe.nProt.empty();
  if (Processado) Gerador.GravaGrupo("mdfeProc " + MDFe.infMDFe.TextoVersao() + " " + Namespace);
  Gerador.GravaGrupo("MDFe " + Namespace);
  Gerador.GravaGrupo("infMDFe " + MDFe.infMDFe.TextoVersao() + " Id=\"" + MDFe.infMDFe.ID + "\"");
  GeraInfMDFe();
  Gerador.GravaGrupo("/infMDFe");
  // The supplement stands after infMDFe has closed and before the signature, the order the schema
  // fixes. Without a QR code the whole group is left out.
  if (!MDFe.infMDFeSupl.qrCodMDFe.empty()) {
    Gerador.GravaGrupo("infMDFeSupl");
    // CDATA lets characters such as the ampersands of a URL stand unescaped. The wrapper is part
    // of the value handed over, adding 12 characters to the QR code's own text.
    Gerador.GravaCampo(ctTexto, "#196", "qrCodMDFe", 50, 1000, 1,
                       "<![CDATA[" + MDFe.infMDFeSupl.qrCodMDFe + "]]>",
                       "Texto com o QR-Code impresso no DAMDFE", false);
    Gerador.GravaGrupo("/infMDFeSupl");
  }
  MDFe.Signature.GravaEm(Gerador, Opcoes.GerarTagAssinatura,
                         "#MDFe" + SomenteDigitos(MDFe.infMDFe.ID));
  Gerador.GravaGrupo("/MDFe");
  if (Processado) {
    // The protocol is ready-made XML, composed from the separate fields of procMDFe, so it goes in
    // as text and not as a group with fields. It must follow the closing of MDFe and precede that
    // of mdfeProc.
    Gerador.GravaTexto(
        MDFe.procMDFe.ProtocoloDosCampos(MDFe.infMDFe.TextoVersao(), Layout300(), MDFe.ide.cUF));
    Gerador.GravaGrupo("/mdfeProc");
  }
  Gerador.FinalizaLayoutTxt(MDFe.infMDFe.ID);
  return Gerador.ListaDeAlertas.empty();
}

// The order of these calls is the order of the elements in the XML. The schema prescribes a
// sequence, so swapping two calls yields a document that does not validate even though the content
// is the same.
void TMDFeW::GeraInfMDFe() {
  GeraIde();
  GeraEmit();
  GeraInfModal();
  GeraInfDoc();
  // Insurance, predominant product and, at the end, the technical contact are written for 3.00
  // alone; under 1.00 their data in the model is passed over without an alert.
  if (Layout300()) {
    GeraSeg();
    GeraProdPred();
  }
  GeraTot();
  GeraLacres();
  GeraAutXML();
  GeraInfAdic();
  if (Layout300()) GeraInfRespTec();
}

// 3.00 with the UTC offset of the issuer's state (25 characters), 1.00
// without (19); an optional zero date is left out.
void TMDFeW::GeraDataHora(std::string_view Id, std::string_view Tag, int16_t Ocorrencias,
                          double DataHora, std::string_view Descricao) {
  // Only an optional date of exactly zero is skipped. A mandatory zero date goes on to be written,
  // as dhEmi would, since it is passed with one occurrence.
  if (Ocorrencias == 0 && DataHora == 0) return;
  // The offset accounts for the difference in length: 2024-05-10T08:30:00 has 19 characters, and
  // -03:00 adds 6 to make 25. The offset is chosen by ide.cUF, so a wrong state code also affects
  // the dates.
  if (Layout300())
    Gerador.GravaCampo(ctTexto, Id, Tag, 25, 25, Ocorrencias,
                       FormataDataHoraUtcPorCodigoUf(MDFe.ide.cUF, DataHora), Descricao);
  else
    Gerador.GravaCampo(ctDataHora, Id, Tag, 19, 19, Ocorrencias, DataHora, Descricao);
}

// Writes a state abbreviation and then checks it, so an invalid one appears in the XML and in the
// alerts. With zero occurrences an empty value is accepted; with one, the empty value is checked
// like any other.
void TMDFeW::GeraUf(std::string_view Id, std::string_view Tag, int16_t Ocorrencias,
                    const std::string& UF, std::string_view Descricao) {
  Gerador.GravaCampo(ctTexto, Id, Tag, 2, 2, Ocorrencias, UF, Descricao);
  if ((Ocorrencias == 1 || !UF.empty()) && !VerificaSiglaUf(UF))
    Gerador.RegistraAlerta(Id, Tag, "Sigla da UF", ConteudoInvalido);
}

// Writes the key of a referenced document after dropping separators, then checks the same reduced
// text that was written. A bad key stays in the XML and adds an alert.
void TMDFeW::GeraChave(std::string_view Id, std::string_view Tag, const std::string& Chave,
                       std::string_view Descricao) {
  // The 3.00 schema's keys keep a CNPJ's letters; the 1.00 ones digits only.
  const std::string Caracteres = Layout300() ? CaracteresDaChave(Chave) : SomenteDigitos(Chave);
  Gerador.GravaCampo(Layout300() ? ctTexto : ctDigitos, Id, Tag, 44, 44, 1, Caracteres, Descricao);
  // An empty key is not reported as invalid here. It has already gone to GravaCampo as a mandatory
  // field of 44 characters, and a second alert would describe the same gap.
  if (!Caracteres.empty() && !ValidaChaveAcesso(Caracteres))
    Gerador.RegistraAlerta(Id, Tag, Descricao, ConteudoInvalido);
}

// Repeated groups are all written; only then is a count above the maximum
// an alert.
void TMDFeW::AlertaOcorrencias(size_t Quantidade, size_t Maximo, std::string_view Id,
                               std::string_view Tag, std::string_view Descricao) {
  // The qualifier reaches the namespace's function, which takes Gerador as well; an unqualified
  // call would find this method first. The data member also called MDFe does not get in the way,
  // because C++ ignores variables when it looks up a name before "::".
  MDFe::AlertaOcorrencias(Gerador, Quantidade, Maximo, Id, Tag, Descricao);
}

// Writes the identification group. cMDF, cDV and the rest come straight from the model, so
// MontaChave must have run for them to match the key.
void TMDFeW::GeraIde() {
  const TIde& Ide = MDFe.ide;
  Gerador.GravaGrupo("ide", "#004");
  Gerador.GravaCampo(ctInteiro, "#005", "cUF", 2, 2, 1, Ide.cUF,
                     "Código do UF (Unidade da Federação)");
  // The code has already been written at this point; the check adds an alert and leaves the XML as
  // it is.
  if (!VerificaCodigoUf(Ide.cUF))
    Gerador.RegistraAlerta("#005", "cUF", "Código do UF (Unidade da Federação)", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "#006", "tpAmb", 1, 1, 1, ConverteTipoAmbienteEmTexto(Ide.tpAmb),
                     "Identificação do Ambiente");
  Gerador.GravaCampo(ctTexto, "#007", "tpEmit", 1, 1, 1,
                     ConverteTipoEmitenteMDFeEmTexto(Ide.tpEmit), "Tipo do Emitente");
  // ttrNenhum means that no transporter type was given, and the element is then absent instead of
  // carrying a value for "none".
  if (Layout300() && Ide.tpTransp != ttrNenhum)
    Gerador.GravaCampo(ctTexto, "#007", "tpTransp", 1, 1, 0,
                       ConverteTipoTransportadorMDFeEmTexto(Ide.tpTransp), "Tipo de Transportador");
  Gerador.GravaCampo(ctInteiro, "#008", "mod", 2, 2, 1, TentaLeInteiro64(Ide.mod).value_or(0),
                     "Modelo");
  Gerador.GravaCampo(ctInteiro, "#009", "serie", 1, 3, 1, Ide.serie, "Série do Documento Fiscal");
  Gerador.GravaCampo(ctInteiro, "#010", "nMDF", 1, 9, 1, Ide.nMDF, "Número do Manifesto");
  // The code is held as a number and loses its leading zeros, while the key has it with eight
  // digits. The padding restores them: 1234 becomes 00001234.
  Gerador.GravaCampo(ctTexto, "#011", "cMDF", 8, 8, 1, PreencheComZerosAEsquerda(Ide.cMDF, 8),
                     "Código numérico que compõe a Chave de Acesso");
  Gerador.GravaCampo(ctInteiro, "#012", "cDV", 1, 1, 1, Ide.cDV, "Digito Verificador");
  Gerador.GravaCampo(ctTexto, "#013", "modal", 1, 1, 1, ConverteModalMDFeEmTexto(Ide.modal),
                     "Tipo de Modal");
  GeraDataHora("#014", "dhEmi", 1, Ide.dhEmi, "Data de emissão");
  Gerador.GravaCampo(ctTexto, "#015", "tpEmis", 1, 1, 1, ConverteTipoEmissaoEmTexto(Ide.tpEmis),
                     "Forma de Emissão do DF-e");
  Gerador.GravaCampo(ctTexto, "#016", "procEmi", 1, 1, 1, ConverteProcEmiEmTexto(Ide.procEmi),
                     "Processo de emissão do DF-e");
  Gerador.GravaCampo(ctTexto, "#017", "verProc", 1, 20, 1, Ide.verProc,
                     "Versão do Processo de emissão do DF-e");
  GeraUf("#018", "UFIni", 1, Ide.UFIni, "Sigla da UF");
  GeraUf("#019", "UFFim", 1, Ide.UFFim, "Sigla da UF");
  GeraInfMunCarrega();
  GeraInfPercurso();
  // Stricter than the test inside GeraDataHora, which drops only an exact zero: a negative date is
  // left out here as well.
  if (Ide.dhIniViagem > 0)
    GeraDataHora("#024a", "dhIniViagem", 0, Ide.dhIniViagem,
                 "Data e Hora previstas de Inicio da Viagem");
  if (MDFe.infMDFe.Versao >= 3) {
    // Both indicators exist only as "1". A "no" is expressed by leaving the element out, so there
    // is no branch that writes another value.
    if (Ide.indCanalVerde == inSim)
      Gerador.GravaCampo(ctTexto, "#027", "indCanalVerde", 1, 1, 0, "1",
                         "Indicador de Canal Verde");
    if (Ide.indCarregaPosterior == inSim)
      Gerador.GravaCampo(ctTexto, "#028", "indCarregaPosterior", 1, 1, 0, "1",
                         "Indicador de Carregamento Posterior");
  }
  Gerador.GravaGrupo("/ide");
}

// Writes one group per loading municipality in the order of the list; an empty list writes
// nothing. With 51 entries all 51 groups go out, followed by one alert for the maximum of 50.
void TMDFeW::GeraInfMunCarrega() {
  const auto& Lista = MDFe.ide.infMunCarrega;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const auto& Item = Lista.PegaItem(I);
    Gerador.GravaGrupo("infMunCarrega", "#020");
    Gerador.GravaCampo(ctInteiro, "#021", "cMunCarrega", 7, 7, 1, Item.cMunCarrega,
                       "Código do Município de Carregamento");
    Gerador.GravaCampo(ctTexto, "#022", "xMunCarrega", 2, 60, 1, Item.xMunCarrega,
                       "Nome do Município de Carregamento");
    Gerador.GravaGrupo("/infMunCarrega");
  }
  AlertaOcorrencias(Lista.Quantidade(), 50, "#020", "infMunCarrega");
}

// The states of the route are written in list order, which is therefore the order the caller has
// to supply. The check for more than 25 follows the loop, so nothing is cut off.
void TMDFeW::GeraInfPercurso() {
  const auto& Lista = MDFe.ide.infPercurso;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    Gerador.GravaGrupo("infPercurso", "#023");
    Gerador.GravaCampo(ctTexto, "#024", "UFPer", 2, 2, 1, Lista.PegaItem(I).UFPer,
                       "Sigla da UF do percurso do veículo");
    Gerador.GravaGrupo("/infPercurso");
  }
  AlertaOcorrencias(Lista.Quantidade(), 25, "#023", "infPercurso");
}

void TMDFeW::GeraEmit() {
  const Temit& Emit = MDFe.emit;
  Gerador.GravaGrupo("emit", "#025");
  Gerador.GravaCnpjCpf("#026", "026a", Emit.CNPJCPF, true, true);
  Gerador.GravaCampo(ctTexto, "#027", "IE", 2, 14, 1, SomenteDigitos(Emit.IE),
                     "Inscrição Estadual");
  Gerador.GravaCampo(ctTexto, "#028", "xNome", 2, 60, 1, Emit.xNome, "Razão Social ou Nome");
  Gerador.GravaCampo(ctTexto, "#029", "xFant", 1, 60, 0, Emit.xFant, "Nome de Fantasia");
  // Fills FMunicipio, which GeraEnderEmit reads in the next call. In the other order the address
  // would carry the municipality of an earlier run, or none.
  AjustaMunicipio();
  GeraEnderEmit();
  Gerador.GravaGrupo("/emit");
}

// The issuer is always in Brazil. With NormatizarMunicipios a missing code
// is looked up by name and state, or a missing name and state by code; the
// model keeps its own values.
void TMDFeW::AjustaMunicipio() {
  const TenderEmit& Ender = MDFe.emit.enderEmit;
  FMunicipio = AjustaMunicipioUf(Ender.cMun, Ender.xMun, Ender.UF, 1058,
                                 Opcoes.NormatizarMunicipios, Opcoes.PathArquivoMunicipios);
}

// The address comes from two sources: municipality code, municipality name and state from
// FMunicipio, where a lookup may have completed them, and the remaining fields from the model.
void TMDFeW::GeraEnderEmit() {
  const TenderEmit& Ender = MDFe.emit.enderEmit;
  Gerador.GravaGrupo("enderEmit", "#030");
  Gerador.GravaCampo(ctTexto, "#031", "xLgr", 2, 60, 1, Ender.xLgr, "Logradouro");
  Gerador.GravaCampo(ctTexto, "#032", "nro", 1, 60, 1, Ender.nro, "Número");
  Gerador.GravaCampo(ctTexto, "#033", "xCpl", 1, 60, 0, Ender.xCpl, "Complemento (Endereço)");
  Gerador.GravaCampo(ctTexto, "#034", "xBairro", 2, 60, 1, Ender.xBairro, "Bairro");
  Gerador.GravaCampo(ctInteiro, "#035", "cMun", 7, 7, 1, FMunicipio.cMun, "Código do Município");
  if (!ValidaCodigoMunicipio(Ender.cMun))
    Gerador.RegistraAlerta("#035", "cMun", "Código do Município", ConteudoInvalido);
  Gerador.GravaCampo(ctTexto, "#036", "xMun", 1, 60, 1, FMunicipio.xMun, "Nome do Município");
  Gerador.GravaCampo(ctInteiro, "#037", "CEP", 8, 8, 0, Ender.CEP, "CEP");
  GeraUf("#038", "UF", 1, FMunicipio.UF, "Sigla da UF");
  Gerador.GravaCampo(ctTexto, "#039", "fone", 7, 12, 0, SomenteDigitos(Ender.fone), "Telefone");
  Gerador.GravaCampo(ctTexto, "#040", "email", 1, 60, 0, Ender.email, "Endereço de Email");
  Gerador.GravaGrupo("/enderEmit");
}

// Writes the documents by municipality of unloading. The issuer type selects the lists: a service
// provider gets CT-e and CT, own cargo and the globalised CT-e get NF-e and NF. Entries in a list
// that was not selected are left out without an alert; three NF-e under tmePrestadorServico, for
// instance, produce no infNFe. The limits of 10000 apply to one list of one municipality, not to
// the whole manifest.
void TMDFeW::GeraInfDoc() {
  const auto& Municipios = MDFe.infDoc.infMunDescarga;
  const TTipoEmitenteMDFe Emitente = MDFe.ide.tpEmit;
  Gerador.GravaGrupo("infDoc", "#040");
  for (size_t M = 0; M < Municipios.Quantidade(); ++M) {
    const TinfMunDescargaCollectionItem& Municipio = Municipios.PegaItem(M);
    Gerador.GravaGrupo("infMunDescarga", "#045");
    Gerador.GravaCampo(ctInteiro, "#046", "cMunDescarga", 7, 7, 1, Municipio.cMunDescarga,
                       "Código do Município");
    if (!ValidaCodigoMunicipio(Municipio.cMunDescarga))
      Gerador.RegistraAlerta("#045", "cMunDescarga", "Código do Município", ConteudoInvalido);
    Gerador.GravaCampo(ctTexto, "#046", "xMunDescarga", 2, 60, 1, Municipio.xMunDescarga,
                       "Nome do Município");
    if (Emitente == tmePrestadorServico) {
      for (size_t I = 0; I < Municipio.infCTe.Quantidade(); ++I) {
        const TinfCTeCollectionItem& CTe = Municipio.infCTe.PegaItem(I);
        Gerador.GravaGrupo("infCTe", "#048");
        GeraChave("#049", "chCTe", CTe.chCTe, "Chave de acesso do CT-e referenciado");
        Gerador.GravaCampo(ctTexto, "#050", "SegCodBarra", 36, 36, 0, CTe.SegCodBarra,
                           "Segundo código de barras");
        if (Layout300())
          Gerador.GravaCampo(ctTexto, "#050", "indReentrega", 1, 1, 0, CTe.indReentrega,
                             "Indicador de reentrega");
        GeraInfUnidTransp(CTe.infUnidTransp);
        if (Layout300()) GeraPeri(CTe.peri, "#89");
        const TinfEntregaParcial& Parcial = CTe.infEntregaParcial;
        // Partial delivery is for air transport under 3.00. One non-zero quantity is enough to
        // open the group, and then both are passed as mandatory: a total of 10 with a partial of 0
        // still hands over both fields.
        if (Layout300() && MDFe.ide.modal == mtAereo &&
            (Parcial.qtdTotal != 0 || Parcial.qtdParcial != 0)) {
          Gerador.GravaGrupo("infEntregaParcial", "#96");
          Gerador.GravaCampo(ctDecimal4, "#97", "qtdTotal", 1, 15, 1, Parcial.qtdTotal,
                             "Quantidade Total");
          Gerador.GravaCampo(ctDecimal4, "#98", "qtdParcial", 1, 15, 1, Parcial.qtdParcial,
                             "Quantidade Parcial");
          Gerador.GravaGrupo("/infEntregaParcial");
        }
        Gerador.GravaGrupo("/infCTe");
      }
      AlertaOcorrencias(Municipio.infCTe.Quantidade(), 10000, "#048", "infCTe");
      for (size_t I = 0; I < Municipio.infCT.Quantidade(); ++I) {
        const TinfCTCollectionItem& CT = Municipio.infCT.PegaItem(I);
        Gerador.GravaGrupo("infCT", "#051");
        Gerador.GravaCampo(ctTexto, "#052", "nCT", 1, 20, 1, CT.nCT, "Número do CT");
        Gerador.GravaCampo(ctInteiro, "#053", "serie", 1, 3, 1, CT.serie,
                           "Série do Documento Fiscal");
        Gerador.GravaCampo(ctInteiro, "#054", "subser", 1, 2, 1, CT.subser, "Subsérie do CT");
        Gerador.GravaCampo(ctData, "#055", "dEmi", 10, 10, 1, CT.dEmi, "Data de emissão");
        Gerador.GravaCampo(ctDecimal2, "#056", "vCarga", 1, 15, 1, CT.vCarga, "Valor do documento");
        GeraInfUnidTransp(CT.infUnidTransp);
        Gerador.GravaGrupo("/infCT");
      }
      AlertaOcorrencias(Municipio.infCT.Quantidade(), 10000, "#051", "infCT");
    }
    // The globalised CT-e shares this branch because its issuer lists invoices, not CT-e.
    if (Emitente == tmeCargaPropria || Emitente == tmeCTeGlobalizado) {
      for (size_t I = 0; I < Municipio.infNFe.Quantidade(); ++I) {
        const TinfNFeCollectionItem& NFe = Municipio.infNFe.PegaItem(I);
        Gerador.GravaGrupo("infNFe", "#057");
        GeraChave("#058", "chNFe", NFe.chNFe, "Chave de acesso das NF-e referenciadas");
        Gerador.GravaCampo(ctTexto, "#059", "SegCodBarra", 36, 36, 0, NFe.SegCodBarra,
                           "Segundo código de barras");
        if (Layout300())
          Gerador.GravaCampo(ctTexto, "#050", "indReentrega", 1, 1, 0, NFe.indReentrega,
                             "Indicador de reentrega");
        GeraInfUnidTransp(NFe.infUnidTransp);
        if (Layout300()) GeraPeri(NFe.peri, "#369");
        Gerador.GravaGrupo("/infNFe");
      }
      AlertaOcorrencias(Municipio.infNFe.Quantidade(), 10000, "#057", "infNFe");
      for (size_t I = 0; I < Municipio.infNF.Quantidade(); ++I) {
        const TinfNFCollectionItem& NF = Municipio.infNF.PegaItem(I);
        Gerador.GravaGrupo("infNF", "#060");
        Gerador.GravaCnpj("#061", NF.CNPJ, 1058, true);
        Gerador.GravaCampo(ctTexto, "#062", "UF", 2, 2, 1, NF.UF, "Sigla da UF");
        // The number is turned into text because the field allows up to 20 characters. As text,
        // zero becomes "0" and not an empty value.
        Gerador.GravaCampo(ctTexto, "#063", "nNF", 1, 20, 1, std::to_string(NF.nNF),
                           "Número do Documento Fiscal");
        Gerador.GravaCampo(ctInteiro, "#064", "serie", 1, 3, 1, NF.serie,
                           "Série do Documento Fiscal");
        Gerador.GravaCampo(ctData, "#065", "dEmi", 10, 10, 1, NF.dEmi, "Data de emissão");
        Gerador.GravaCampo(ctDecimal2, "#066", "vNF", 1, 15, 1, NF.vNF, "Valor do documento");
        Gerador.GravaCampo(ctInteiro, "#067", "PIN", 2, 9, 0, NF.PIN, "PIN SUFRAMA");
        GeraInfUnidTransp(NF.infUnidTransp);
        Gerador.GravaGrupo("/infNF");
      }
      AlertaOcorrencias(Municipio.infNF.Quantidade(), 10000, "#060", "infNF");
    }
    // Depends on the modal, not on the issuer type, so a waterway manifest can carry other
    // manifests in addition to the documents chosen above.
    if (MDFe.ide.modal == mtAquaviario) {
      for (size_t I = 0; I < Municipio.infMDFeTransp.Quantidade(); ++I) {
        const TinfMDFeTranspCollectionItem& Transp = Municipio.infMDFeTransp.PegaItem(I);
        Gerador.GravaGrupo("infMDFeTransp", "#057");
        GeraChave("#058", "chMDFe", Transp.chMDFe, "");
        if (Layout300())
          Gerador.GravaCampo(ctTexto, "#050", "indReentrega", 1, 1, 0, Transp.indReentrega,
                             "Indicador de reentrega");
        GeraInfUnidTransp(Transp.infUnidTransp);
        if (Layout300()) GeraPeri(Transp.peri, "#369");
        Gerador.GravaGrupo("/infMDFeTransp");
      }
      AlertaOcorrencias(Municipio.infMDFeTransp.Quantidade(), 10000, "#057", "infMDFeTransp");
    }
    Gerador.GravaGrupo("/infMunDescarga");
  }
  AlertaOcorrencias(Municipios.Quantidade(), 1000, "#045", "infMunDescarga");
  Gerador.GravaGrupo("/infDoc");
}

// Writes transport units with the cargo units nested in them, and is shared by the document types
// of GeraInfDoc. In both levels the seals come first and the apportioned quantity last; in a
// transport unit the cargo units stand between the two. This sequence is the schema's, so qtdRat
// cannot move up beside the identification.
void TMDFeW::GeraInfUnidTransp(const TinfUnidTranspCTeCollection& Unidades) {
  for (size_t I = 0; I < Unidades.Quantidade(); ++I) {
    const TinfUnidTranspCollectionItem& Unidade = Unidades.PegaItem(I);
    Gerador.GravaGrupo("infUnidTransp", "#051");
    Gerador.GravaCampo(ctTexto, "#052", "tpUnidTransp", 1, 1, 1,
                       ConverteTpUnidTranspEmTexto(Unidade.tpUnidTransp),
                       "Tipo de Unidade de Transporte");
    Gerador.GravaCampo(ctTexto, "#053", "idUnidTransp", 1, 20, 1, Unidade.idUnidTransp,
                       "Identificação da Unidade de Transporte");
    for (size_t L = 0; L < Unidade.lacUnidTransp.Quantidade(); ++L) {
      Gerador.GravaGrupo("lacUnidTransp", "#054");
      Gerador.GravaCampo(ctTexto, "#055", "nLacre", 1, 20, 1,
                         Unidade.lacUnidTransp.PegaItem(L).nLacre, "Número dos Lacres");
      Gerador.GravaGrupo("/lacUnidTransp");
    }
    for (size_t C = 0; C < Unidade.infUnidCarga.Quantidade(); ++C) {
      const TinfUnidCargaCollectionItem& Carga = Unidade.infUnidCarga.PegaItem(C);
      Gerador.GravaGrupo("infUnidCarga", "#056");
      Gerador.GravaCampo(ctTexto, "#057", "tpUnidCarga", 1, 1, 1,
                         ConverteTpUnidCargaEmTexto(Carga.tpUnidCarga), "Tipo de Unidade de Carga");
      Gerador.GravaCampo(ctTexto, "#058", "idUnidCarga", 1, 20, 1, Carga.idUnidCarga,
                         "Identificação da Unidade de Carga");
      for (size_t L = 0; L < Carga.lacUnidCarga.Quantidade(); ++L) {
        Gerador.GravaGrupo("lacUnidCarga", "#059");
        Gerador.GravaCampo(ctTexto, "#060", "nLacre", 1, 20, 1,
                           Carga.lacUnidCarga.PegaItem(L).nLacre, "Número dos Lacres");
        Gerador.GravaGrupo("/lacUnidCarga");
      }
      Gerador.GravaCampo(ctDecimal2, "#061", "qtdRat", 1, 5, 0, Carga.qtdRat, "Quantidade Rateada");
      Gerador.GravaGrupo("/infUnidCarga");
    }
    Gerador.GravaCampo(ctDecimal2, "#062", "qtdRat", 1, 5, 0, Unidade.qtdRat, "Quantidade Rateada");
    Gerador.GravaGrupo("/infUnidTransp");
  }
}

// Writes the dangerous goods of one document. IdAlerta is used solely by the count alert, so that
// it points to the place of the calling group; the fields have the same identifiers for all
// callers. The version test is left to the callers, which do not call this for 1.00.
void TMDFeW::GeraPeri(const TPeriCTeCollection& Perigosos, std::string_view IdAlerta) {
  for (size_t I = 0; I < Perigosos.Quantidade(); ++I) {
    const TPeriCollectionItem& Peri = Perigosos.PegaItem(I);
    Gerador.GravaGrupo("peri");
    Gerador.GravaCampo(ctTexto, "#90", "nONU", 1, 4, 1, Peri.nONU, "Número ONU/UN");
    Gerador.GravaCampo(ctTexto, "#91", "xNomeAE", 1, 150, 1, Peri.xNomeAE,
                       "Nome apropriado para embarque do produto");
    Gerador.GravaCampo(ctTexto, "#92", "xClaRisco", 1, 40, 1, Peri.xClaRisco,
                       "Classe e Risco secundário");
    Gerador.GravaCampo(ctTexto, "#93", "grEmb", 1, 6, 0, Peri.grEmb, "Grupo de Embalagem");
    Gerador.GravaCampo(ctTexto, "#94", "qTotProd", 1, 20, 1, Peri.qTotProd,
                       "Quantidade total por produto");
    Gerador.GravaCampo(ctTexto, "#95", "qVolTipo", 1, 60, 0, Peri.qVolTipo,
                       "Quantidade e tipo de volumes");
    Gerador.GravaGrupo("/peri");
  }
  AlertaOcorrencias(Perigosos.Quantidade(), 990, IdAlerta, "peri");
}

void TMDFeW::GeraSeg() {
  for (size_t I = 0; I < MDFe.seg.Quantidade(); ++I) {
    const TSegCollectionItem& Seg = MDFe.seg.PegaItem(I);
    Gerador.GravaGrupo("seg", "#118");
    Gerador.GravaGrupo("infResp", "#119");
    Gerador.GravaCampo(ctTexto, "#120", "respSeg", 1, 1, 1,
                       ConverteResponsavelSeguroMDFeEmTexto(Seg.respSeg),
                       "Responsável pelo Seguro");
    // The document of the responsible party is written only when that party is the one hiring the
    // service. In the other cases a CNPJCPF in the model is ignored.
    if (Seg.respSeg == rsgTomadorServico)
      Gerador.GravaCnpjCpf("#121", "#122", Seg.CNPJCPF, false, true);
    Gerador.GravaGrupo("/infResp");
    // For service providers and the globalised CT-e the insurer is always written, so missing data
    // there reaches the mandatory fields. For other issuers it is optional and needs both name and
    // CNPJ: with the name alone infSeg is left out and no alert is raised.
    if (MDFe.ide.tpEmit == tmePrestadorServico || MDFe.ide.tpEmit == tmeCTeGlobalizado ||
        (!Seg.xSeg.empty() && !Seg.CNPJ.empty())) {
      Gerador.GravaGrupo("infSeg", "#123");
      Gerador.GravaCampo(ctTexto, "#124", "xSeg", 1, 30, 1, Seg.xSeg, "Nome da Seguradora");
      Gerador.GravaCnpj("#125", Seg.CNPJ, 1058, true);
      Gerador.GravaGrupo("/infSeg");
    }
    Gerador.GravaCampo(ctTexto, "#126", "nApol", 1, 20, 0, Seg.nApol, "Número da Apólice");
    // The endorsement numbers are repeated fields directly under seg, with no group of their own.
    // Their limit of 990 is checked for one insurance entry at a time.
    for (size_t A = 0; A < Seg.aver.Quantidade(); ++A)
      Gerador.GravaCampo(ctTexto, "#127", "nAver", 1, 40, 0, Seg.aver.PegaItem(A).nAver,
                         "Número da Averbação");
    AlertaOcorrencias(Seg.aver.Quantidade(), 990, "#369", "nAver");
    Gerador.GravaGrupo("/seg");
  }
  AlertaOcorrencias(MDFe.seg.Quantidade(), 990, "#118", "seg", "Informações de seguro da carga");
}

void TMDFeW::GeraProdPred() {
  const TprodPred& Prod = MDFe.prodPred;
  // The product description decides on the whole group: without it, cargo type, codes and
  // locations are left out too, even when they are filled.
  if (Prod.xProd.empty()) return;
  Gerador.GravaGrupo("prodPred", "#");
  Gerador.GravaCampo(ctTexto, "#", "tpCarga", 2, 2, 1, ConverteTipoCargaMDFeEmTexto(Prod.tpCarga),
                     "Tipo de Carga");
  Gerador.GravaCampo(ctTexto, "#", "xProd", 1, 120, 1, Prod.xProd,
                     "Descrição do Produto ou Serviço");
  Gerador.GravaCampo(ctTexto, "#", "cEAN", 0, 14, 0, Prod.cEAN, "Código de Barra do Item");
  Gerador.GravaCampo(ctTexto, "#", "NCM", 2, 8, 0, Prod.NCM, "Código NCM");
  // A location counts as filled when one of its three values is. Latitude 0 with longitude -51 is
  // a point on the equator and counts; 0 and 0 together mean that no coordinates were given.
  const auto Preenchido = [](const TinfLocal& Local) {
    return Local.CEP > 0 || Local.latitude != 0 || Local.longitude != 0;
  };
  // One filled location is enough to write both groups, since infLotacao holds the pair. The other
  // one is then opened and closed with nothing inside.
  if (Preenchido(Prod.infLocalCarrega) || Preenchido(Prod.infLocalDescarrega)) {
    Gerador.GravaGrupo("infLotacao", "#");
    const auto GeraLocal = [this](std::string_view Grupo, const TinfLocal& Local) {
      Gerador.GravaGrupo(Grupo, "#");
      // The CEP takes precedence: when it is there, coordinates are not written. Otherwise
      // latitude and longitude go out as a pair, even if one of them is zero.
      if (Local.CEP > 0) {
        Gerador.GravaCampo(ctInteiro, "#", "CEP", 8, 8, 1, Local.CEP, "CEP");
      } else if (Local.latitude != 0 || Local.longitude != 0) {
        Gerador.GravaCampo(ctDecimal6, "#", "latitude", 1, 10, 1, Local.latitude, "Latitude");
        Gerador.GravaCampo(ctDecimal6, "#", "longitude", 1, 11, 1, Local.longitude, "Longitude");
      }
      // The copy to std::string is needed to join the slash, as a string literal and a string_view
      // have no common plus operator.
      Gerador.GravaGrupo("/" + std::string(Grupo));
    };
    GeraLocal("infLocalCarrega", Prod.infLocalCarrega);
    GeraLocal("infLocalDescarrega", Prod.infLocalDescarrega);
    Gerador.GravaGrupo("/infLotacao");
  }
  Gerador.GravaGrupo("/prodPred");
}

// The totals are written as the model has them and are not counted from the lists of GeraInfDoc.
// Whoever adds or removes a document must update tot too, or the manifest will contradict itself.
// The document counts are optional; value, unit and weight are mandatory.
void TMDFeW::GeraTot() {
  const Ttot& Tot = MDFe.tot;
  Gerador.GravaGrupo("tot", "#068");
  Gerador.GravaCampo(ctInteiro, "#069", "qCTe", 1, 4, 0, Tot.qCTe,
                     "Quantidade total de CTe relacionados no Manifesto");
  Gerador.GravaCampo(ctInteiro, "#070", "qCT", 1, 4, 0, Tot.qCT,
                     "Quantidade total de CT relacionados no Manifesto");
  Gerador.GravaCampo(ctInteiro, "#071", "qNFe", 1, 4, 0, Tot.qNFe,
                     "Quantidade total de NFe relacionados no Manifesto");
  Gerador.GravaCampo(ctInteiro, "#072", "qNF", 1, 4, 0, Tot.qNF,
                     "Quantidade total de NF relacionados no Manifesto");
  Gerador.GravaCampo(ctInteiro, "#072", "qMDFe", 1, 4, 0, Tot.qMDFe, "");
  Gerador.GravaCampo(ctDecimal2, "#073", "vCarga", 1, 15, 1, Tot.vCarga, "Valor do documento");
  Gerador.GravaCampo(ctTexto, "#074", "cUnid", 2, 2, 1, ConverteUnidadeCargaEmTexto(Tot.cUnid),
                     "Código da unidade de medida");
  Gerador.GravaCampo(ctDecimal4, "#075", "qCarga", 1, 15, 1, Tot.qCarga,
                     "Peso Bruto Total da Carga / Mercadoria Transportada");
  Gerador.GravaGrupo("/tot");
}

// These are the seals of the manifest as a whole, separate from those of the transport and cargo
// units, and they allow 60 characters where the others allow 20.
void TMDFeW::GeraLacres() {
  for (size_t I = 0; I < MDFe.lacres.Quantidade(); ++I) {
    Gerador.GravaGrupo("lacres", "#076");
    Gerador.GravaCampo(ctTexto, "#077", "nLacre", 1, 60, 1, MDFe.lacres.PegaItem(I).nLacre,
                       "Número dos Lacres");
    Gerador.GravaGrupo("/lacres");
  }
  AlertaOcorrencias(MDFe.lacres.Quantidade(), 990, "#076", "lacres", "Grupo de lacres");
}

// Writes one group per person or company authorised to obtain the XML. An eleventh entry is still
// written and adds an alert.
void TMDFeW::GeraAutXML() {
  for (size_t I = 0; I < MDFe.autXML.Quantidade(); ++I) {
    Gerador.GravaGrupo("autXML", "#140");
    Gerador.GravaCnpjCpf("#141", "#142", MDFe.autXML.PegaItem(I).CNPJCPF, true, true);
    Gerador.GravaGrupo("/autXML");
  }
  AlertaOcorrencias(MDFe.autXML.Quantidade(), 10, "#140", "autXML");
}

void TMDFeW::GeraInfAdic() {
  const TinfAdic& Adic = MDFe.infAdic;
  // The group appears when at least one of the texts is filled; the other is then passed as
  // optional. With both empty, returning here avoids an infAdic without content.
  if (Adic.infAdFisco.empty() && Adic.infCpl.empty()) return;
  Gerador.GravaGrupo("infAdic", "#078");
  Gerador.GravaCampo(ctTexto, "#079", "infAdFisco", 1, 2000, 0, Adic.infAdFisco,
                     "Informações adicionais de interesse do Fisco");
  Gerador.GravaCampo(ctTexto, "#080", "infCpl", 1, 2000, 0, Adic.infCpl,
                     "Informações complementares de interesse do contribuinte");
  Gerador.GravaGrupo("/infAdic");
}

void TMDFeW::GeraInfRespTec() {
  const TinfRespTec& Resp = MDFe.infRespTec;
  // The CNPJ decides whether there is a technical contact at all; without it a name, email or CSRT
  // is not written.
  if (Resp.CNPJ.empty()) return;
  Gerador.GravaGrupo("infRespTec", "#081");
  Gerador.GravaCnpj("#82", Resp.CNPJ, 1058, true);
  Gerador.GravaCampo(ctTexto, "#083", "xContato", 2, 60, 1, Resp.xContato, "Nome do Contato");
  Gerador.GravaCampo(ctTexto, "#084", "email", 6, 60, 1, Resp.email, "Endereço de Email");
  Gerador.GravaCampo(ctTexto, "#085", "fone", 7, 12, 1, Resp.fone, "Telefone");
  // Identifier and hash belong together, so both the number and the secret code must be set: an
  // IdCSRT of 1 with an empty CSRT writes neither field. The code itself does not go into the XML,
  // only the hash made from it and the key.
  if (IdCSRT != 0 && !CSRT.empty()) {
    Gerador.GravaCampo(ctInteiro, "#086", "idCSRT", 3, 3, 1, IdCSRT,
                       "Identificador CSRT - Código de Segurança do Responsável Técnico");
    // Uses the key that MontaChave stored in this run. The hash therefore changes with the key,
    // and a hash from another document cannot be reused.
    Gerador.GravaCampo(ctTexto, "#087", "hashCSRT", 28, 28, 1, CalculaHashCsrt(CSRT, FChaveAcesso),
                       "Hash do CSRT - Código de Segurança do Responsável Técnico");
  }
  Gerador.GravaGrupo("/infRespTec");
}

}  // namespace MDFe
