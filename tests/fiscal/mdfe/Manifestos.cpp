/*
 * Builds the sample manifests and the signing, checking and text helpers that the MDF-e tests
 * share. PreencheBase fills what the four transport modes have in common, and each mode function
 * calls it first, then adds its documents to the unloading municipality created there. They append
 * to lists, so each expects a newly created manifest. Signing uses the client certificate of the
 * test set, and the checkers answer with an empty string on success, so a failed comparison prints
 * the tool's own explanation.
 */
#include "tests/fiscal/mdfe/Manifestos.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Certificado.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"

using namespace MDFe;

// The mode belongs to a configuration shared by the whole process, so the object must outlive the
// code that depends on it. The destructor sets tzSistema outright and does not remember an earlier
// mode, so an inner object would end the effect of an outer one.
FusoDosEstados::FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzPCN); }
FusoDosEstados::~FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema); }

// Both municipality lists are appended to, not replaced, so a second call on the same manifest
// would leave two loading and two unloading places.
void PreencheBase(TMDFe& M, TModalTransporteMDFe Modal, TTipoEmitenteMDFe Emitente) {
  M.infMDFe.Versao = 3.00;
  MDFe::TIde& Ide = M.ide;
  Ide.cUF = 35;
  Ide.tpAmb = taHomologacao;
  Ide.tpEmit = Emitente;
  Ide.mod = "58";
  Ide.serie = 1;
  Ide.nMDF = 1234;
  Ide.cMDF = 27182818;
  Ide.modal = Modal;
  // Dates count in days and the fraction is the time: 0.5 of 24 hours is 12:00, on 31 May 2024. A
  // fixed moment keeps the key and the file name the same on every run.
  Ide.dhEmi = EncodeDate(2024, 5, 31) + 0.5;
  Ide.tpEmis = teNormal;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "Kovra 1.0";
  Ide.UFIni = "SP";
  Ide.UFFim = "PR";
  auto& Carrega = Ide.infMunCarrega.CriaItem();
  Carrega.cMunCarrega = 3550308;
  Carrega.xMunCarrega = "São Paulo";
  M.emit.CNPJCPF = CnpjEmitente;
  // Written with dots, as the telephone is with brackets and a dash, so the writer is given
  // formatted input and not just digits.
  M.emit.IE = "111.222.333.444";
  M.emit.xNome = "Transportes Ação Ltda";
  MDFe::TenderEmit& Ender = M.emit.enderEmit;
  Ender.xLgr = "Rua das Flores";
  Ender.nro = "100";
  Ender.xBairro = "Centro";
  Ender.cMun = 3550308;
  Ender.xMun = "São Paulo";
  // A postal code has eight digits, but this field is a number and loses the leading zero: 1001000
  // stands for 01001000.
  Ender.CEP = 1001000;
  Ender.UF = "SP";
  Ender.fone = "(11) 3333-4444";
  auto& Descarga = M.infDoc.infMunDescarga.CriaItem();
  Descarga.cMunDescarga = 4106902;
  Descarga.xMunDescarga = "Curitiba";
  M.tot.vCarga = 15000.5;
  M.tot.cUnid = cu01;
  M.tot.qCarga = 1234.5678;
}

// Apart from model and number, the parts of the key are fixed, so the same pair always gives the
// same key and different documents need different numbers. Modelo must be numeric, such as "55",
// or std::stoi throws.
std::string ChaveValida(const std::string& Modelo, int Numero) {
  return MontaChaveAcesso(35, CnpjOutro, 1, EncodeDate(2024, 5, 2), Numero, 1, 12345678,
                          std::stoi(Modelo));
}

namespace {

// Shared by the manifest and event signers, which differ only in the name of the document element.
// Id must be the identifier carried by the element to be signed, because the signature refers to
// it through the Id attribute. The certificate is read again on each call, so no state remains
// between calls.
std::string Assina(const std::string& Xml, const std::string& Id, const std::string& Documento) {
  const TCertificado Certificado =
      TCertificado::DeArquivoPkcs12(CertificadosTeste().ClientePfx(), TCertificadosTeste::Senha);
  return AssinaXml(Xml, MontaElementoAssinatura(Id, true, "", dgstSHA1), Documento, "Id",
                   Certificado);
}

}  // namespace

std::string AssinaManifesto(const std::string& Xml, const std::string& Id) {
  return Assina(Xml, Id, "MDFe");
}

// Fills three fields and leaves the URI as it was. The tags are searched for literally, so they
// must appear without prefix or attributes.
void CopiaAssinatura(const std::string& Assinado, TSignature& Assinatura) {
  Assinatura.DigestValue = TextoEntre(Assinado, "<DigestValue>", "</DigestValue>");
  Assinatura.SignatureValue = TextoEntre(Assinado, "<SignatureValue>", "</SignatureValue>");
  Assinatura.X509Certificate = TextoEntre(Assinado, "<X509Certificate>", "</X509Certificate>");
}

std::string AssinaEvento(const std::string& Xml, const std::string& Id) {
  return Assina(Xml, Id, "eventoMDFe");
}

std::string VerificaComXmlsec(const std::string& Xml, const std::string& Elemento) {
  // The name is fixed, so each call overwrites the file of the one before, and only the last text
  // checked remains in the folder.
  const fs::path Arquivo = CertificadosTeste().Pasta() / "assinado.xml";
  GravaArquivo(Arquivo, Xml);
  std::string Saida;
  const int Status =
      ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", Elemento, "--trusted-pem",
                       CertificadosTeste().CA().string(), Arquivo.string()},
                      &Saida);
  return Status == 0 ? "" : Saida;
}

std::string Junta(const std::vector<std::string>& Linhas) {
  std::string Texto;
  // Every line gets a line break, the last one included: "a" and "b" give "a\nb\n", and an empty
  // list gives an empty text.
  for (const auto& L : Linhas) Texto += L + "\n";
  return Texto;
}

// Changes the first occurrence only. If De is not found, the running test is marked as failed but
// goes on with the text unchanged, so a sample that no longer contains the expected piece does not
// go unnoticed.
std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  const size_t Pos = Texto.find(De);
  EXPECT_NE(Pos, std::string::npos) << De;
  if (Pos != std::string::npos) Texto.replace(Pos, De.size(), Para);
  return Texto;
}

// The event goes in as it stands, so it must be a bare element: an XML declaration is allowed only
// at the very start of a document.
std::string ProcEventoMDFe(const std::string& EventoAssinado, const std::string& Resposta) {
  return "<procEventoMDFe versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\">" +
         EventoAssinado + Utf8::Apara(Resposta) + "</procEventoMDFe>";
}

std::string LeFixtureMDFe(const std::string& Nome) {
  return LeArquivo(fs::path(KV_PASTA_FIXTURES) / "fiscal/mdfe" / Nome);
}

// Esquema is just a file name inside the schema folder. The messages are returned instead of a yes
// or no, so comparing with an empty string shows what was wrong.
std::string ValidaMDFe(const std::string& Xml, const std::string& Esquema) {
  std::string Erros;
  ValidaXmlPorEsquema(Xml, std::string(KV_ESQUEMAS_MDFE) + "/" + Esquema, Erros);
  return Erros;
}

// Fills nearly every road group, with alternatives spread over repeated items, so one manifest
// covers many branches of the writer. ManifestoTest signs and validates this sample against the
// schema, so values changed here must keep to it.
void Rodoviario(TMDFe& M) {
  PreencheBase(M, mtRodoviario, tmeCargaPropria);
  M.ide.tpTransp = ttrETC;
  M.ide.indCanalVerde = inSim;
  // Item 0 is the municipality that PreencheBase created; without that call there would be nothing
  // to fetch.
  auto& NFe = M.infDoc.infMunDescarga.PegaItem(0).infNFe.CriaItem();
  NFe.chNFe = ChaveValida("55", 77);
  auto& Unidade = NFe.infUnidTransp.CriaItem();
  Unidade.tpUnidTransp = utRodoviarioReboque;
  Unidade.idUnidTransp = "ABC1D23";
  Unidade.lacUnidTransp.CriaItem().nLacre = "L-1";
  auto& Carga = Unidade.infUnidCarga.CriaItem();
  Carga.tpUnidCarga = ucContainer;
  Carga.idUnidCarga = "CONT123";
  Carga.lacUnidCarga.CriaItem().nLacre = "L-2";
  Carga.qtdRat = 1.5;
  auto& Peri = NFe.peri.CriaItem();
  Peri.nONU = "1203";
  Peri.xNomeAE = "GASOLINA";
  Peri.xClaRisco = "3";
  Peri.grEmb = "II";
  Peri.qTotProd = "1000 L";
  // Has to agree with the single NFe added above, so another one would mean raising this total
  // too.
  M.tot.qNFe = 1;

  TinfANTT& ANTT = M.rodo.infANTT;
  ANTT.RNTRC = "12.345.678";
  auto& Ciot = ANTT.infCIOT.CriaItem();
  Ciot.CIOT = "123456789012";
  Ciot.CNPJCPF = CpfValido;
  // The two toll entries cover both kinds of payer, a CPF here and a CNPJ in the next one, which
  // also leaves the purchase number and type unset.
  auto& ValeCpf = ANTT.valePed.disp.CriaItem();
  ValeCpf.CNPJForn = CnpjOutro;
  ValeCpf.CNPJPg = CpfValido;
  ValeCpf.nCompra = "998877";
  ValeCpf.vValePed = 45.9;
  ValeCpf.tpValePed = tvpTag;
  auto& ValeCnpj = ANTT.valePed.disp.CriaItem();
  ValeCnpj.CNPJForn = CnpjOutro;
  ValeCnpj.CNPJPg = CnpjEmitente;
  ValeCnpj.vValePed = 12;
  ANTT.valePed.categCombVeic = ccv5Eixos;
  auto& Contratante = ANTT.infContratante.CriaItem();
  Contratante.xNome = "Contratante SA";
  Contratante.CNPJCPF = CnpjOutro;
  Contratante.infContrato.NroContrato = "CT-2024-1";
  Contratante.infContrato.vContratoGlobal = 50000;
  // The three payments identify the receiving account in different ways: a PIX key here, the CNPJ
  // of an institution in the second, and bank and branch codes in the third.
  auto& AVista = ANTT.infPag.CriaItem();
  AVista.xNome = "Motorista";
  AVista.CNPJCPF = CpfValido;
  auto& Comp = AVista.Comp.CriaItem();
  Comp.tpComp = tcpOutros;
  Comp.vComp = 1000;
  Comp.xComp = "Frete";
  AVista.vContrato = 1000;
  AVista.indPag = ipgVista;
  AVista.infBanc.PIX = "motorista@exemplo.com.br";
  auto& APrazo = ANTT.infPag.CriaItem();
  APrazo.CNPJCPF = CnpjOutro;
  APrazo.Comp.CriaItem().vComp = 2000;
  APrazo.vContrato = 2000;
  APrazo.indAltoDesemp = iadNao;
  APrazo.indPag = ipgPrazo;
  // The amounts close: an advance of 500 plus two instalments of 750 make the contract's 2000,
  // which is also its single component.
  APrazo.vAdiant = 500;
  APrazo.indAntecipaAdiant = inSim;
  for (int N = 1; N <= 2; ++N) {
    auto& Parcela = APrazo.infPrazo.CriaItem();
    Parcela.nParcela = N;
    // The month is 6 + N, so the instalments fall due on 10 July and 10 August 2024. N may go no
    // further than 6 before the month leaves the calendar.
    Parcela.dVenc = EncodeDate(2024, 6 + N, 10);
    Parcela.vParcela = 750;
  }
  APrazo.tpAntecip = tanPermite;
  APrazo.infBanc.CNPJIPEF = CnpjOutro;
  auto& Banco = ANTT.infPag.CriaItem();
  Banco.CNPJCPF = CnpjOutro;
  Banco.Comp.CriaItem().vComp = 300;
  Banco.vContrato = 300;
  Banco.infBanc.codBanco = "001";
  Banco.infBanc.codAgencia = "1234";

  TveicTracao& Tracao = M.rodo.veicTracao;
  Tracao.cInt = "T1";
  Tracao.placa = "ABC1D23";
  Tracao.RENAVAM = "12345678901";
  Tracao.tara = 8000;
  Tracao.capKG = 30000;
  Tracao.capM3 = 90;
  Tracao.prop.CNPJCPF = CpfValido;
  Tracao.prop.RNTRC = "87654321";
  Tracao.prop.xNome = "Dono do Cavalo";
  // A word instead of a number, while the trailer owner below has a punctuated number, so both
  // forms reach the writer.
  Tracao.prop.IE = "ISENTO";
  Tracao.prop.UF = "SP";
  Tracao.prop.tpProp = pvTacIndependente;
  auto& Condutor = Tracao.condutor.CriaItem();
  Condutor.xNome = "José da Silva";
  Condutor.CPF = CpfValido;
  Tracao.tpRod = trCavaloMecanico;
  Tracao.tpCar = tcFechadaBau;
  Tracao.UF = "SP";
  auto& Reboque = M.rodo.veicReboque.CriaItem();
  Reboque.placa = "XYZ9A87";
  Reboque.tara = 5000;
  Reboque.capKG = 25000;
  Reboque.prop.CNPJCPF = CnpjOutro;
  Reboque.prop.RNTRC = "11223344";
  Reboque.prop.xNome = "Locadora de Reboques";
  Reboque.prop.IE = "123.456.789.012";
  Reboque.prop.UF = "PR";
  Reboque.tpCar = tcAberta;
  Reboque.UF = "PR";
  M.rodo.codAgPorto = "AG1";
  M.rodo.lacRodo.CriaItem().nLacre = "R-1";

  auto& Seg = M.seg.CriaItem();
  Seg.respSeg = rsgTomadorServico;
  Seg.CNPJCPF = CnpjOutro;
  Seg.xSeg = "Seguradora Boa";
  Seg.CNPJ = CnpjOutro;
  Seg.nApol = "AP-1";
  Seg.aver.CriaItem().nAver = "AV-1";
  Seg.aver.CriaItem().nAver = "AV-2";
  M.prodPred.tpCarga = tcgPerigosaGranelLiquido;
  M.prodPred.xProd = "Gasolina comum";
  M.prodPred.NCM = "27101259";
  // The place of loading is given by coordinates and the place of unloading by postal code, which
  // covers both ways of stating a location.
  M.prodPred.infLocalCarrega.latitude = -23.550520;
  M.prodPred.infLocalCarrega.longitude = -46.633308;
  M.prodPred.infLocalDescarrega.CEP = 80010000;
  M.lacres.CriaItem().nLacre = "M-1";
  M.autXML.CriaItem().CNPJCPF = CnpjOutro;
  // The ampersand has to be escaped in the XML, so this text also tests the writer.
  M.infAdic.infCpl = "Entrega & retirada";
  M.infRespTec.CNPJ = CnpjOutro;
  M.infRespTec.xContato = "Suporte";
  M.infRespTec.email = "suporte@exemplo.com.br";
  M.infRespTec.fone = "1133334444";
  // Gives an unsigned manifest a complete supplement. The 44 ones are not its own key; signing
  // replaces the whole value with one built from the real key.
  M.infMDFeSupl.qrCodMDFe =
      "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + std::string(44, '1') + "&tpAmb=2";
}

void Aereo(TMDFe& M) {
  PreencheBase(M, mtAereo, tmePrestadorServico);
  auto& CTe = M.infDoc.infMunDescarga.PegaItem(0).infCTe.CriaItem();
  CTe.chCTe = ChaveValida("57", 55);
  CTe.indReentrega = "1";
  // A partial delivery: 4 of a total of 10, so the part stays below the whole.
  CTe.infEntregaParcial.qtdTotal = 10;
  CTe.infEntregaParcial.qtdParcial = 4;
  M.tot.qCTe = 1;
  M.aereo.nac = "PR";
  M.aereo.matr = "ABCD";
  M.aereo.nVoo = "AB1234";
  M.aereo.cAerEmb = "SBGR";
  M.aereo.cAerDes = "SBCT";
  M.aereo.dVoo = EncodeDate(2024, 6, 1);
  auto& Seg = M.seg.CriaItem();
  // Unlike the road sample, this insurance leaves the policy, the endorsements and the document of
  // the responsible party empty.
  Seg.respSeg = rsgEmitente;
  Seg.xSeg = "Seguradora Boa";
  Seg.CNPJ = CnpjOutro;
}

void Aquaviario(TMDFe& M) {
  PreencheBase(M, mtAquaviario, tmePrestadorServico);
  auto& Municipio = M.infDoc.infMunDescarga.PegaItem(0);
  Municipio.infCTe.CriaItem().chCTe = ChaveValida("57", 56);
  // The same municipality receives a CT-e and another manifest, so both totals below are 1. The
  // numbers 56 and 57 keep these keys apart from the air sample's 55.
  Municipio.infMDFeTransp.CriaItem().chMDFe = ChaveValida("58", 57);
  M.tot.qCTe = 1;
  M.tot.qMDFe = 1;
  Taquav& A = M.aquav;
  A.irin = "PP1234";
  A.tpEmb = "01";
  A.cEmbar = "EMB1";
  A.xEmbar = "Navio Azul";
  A.nViag = "10";
  A.cPrtEmb = "BRSSZ";
  A.cPrtDest = "BRPNG";
  A.prtTrans = "Itajaí";
  A.tpNav = nvCabotagem;
  auto& Carreg = A.infTermCarreg.CriaItem();
  Carreg.cTermCarreg = "T1";
  Carreg.xTermCarreg = "Terminal Santos";
  auto& Descarreg = A.infTermDescarreg.CriaItem();
  Descarreg.cTermDescarreg = "T2";
  Descarreg.xTermDescarreg = "Terminal Paranaguá";
  auto& Comboio = A.infEmbComb.CriaItem();
  Comboio.cEmbComb = "C1";
  Comboio.xBalsa = "Balsa 1";
  auto& CargaVazia = A.infUnidCargaVazia.CriaItem();
  CargaVazia.idUnidCargaVazia = "CV1";
  CargaVazia.tpUnidCargaVazia = ucPallet;
  auto& TranspVazia = A.infUnidTranspVazia.CriaItem();
  TranspVazia.idUnidTranspVazia = "TV1";
  TranspVazia.tpUnidTranspVazia = utRodoviarioReboque;
}

void Ferroviario(TMDFe& M) {
  PreencheBase(M, mtFerroviario, tmeCargaPropria);
  M.infDoc.infMunDescarga.PegaItem(0).infNFe.CriaItem().chNFe = ChaveValida("55", 78);
  M.tot.qNFe = 1;
  M.ferrov.xPref = "P123";
  // 0.75 of a day is 18:00, six hours after the issue time set by PreencheBase.
  M.ferrov.dhTrem = EncodeDate(2024, 5, 31) + 0.75;
  M.ferrov.xOri = "SPO";
  M.ferrov.xDest = "CTB";
  // Must match the number of wagons added below, which is one.
  M.ferrov.qVag = 1;
  auto& Vagao = M.ferrov.vag.CriaItem();
  Vagao.pesoBC = 60.5;
  Vagao.pesoR = 59.25;
  Vagao.tpVag = "HFD";
  Vagao.serie = "ABC";
  Vagao.nVag = 1234567;
  Vagao.nSeq = 1;
  Vagao.TU = 58;
}
