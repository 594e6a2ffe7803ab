/*
 * Fills events in a TEventoMDFe batch, has GeraXml turn them into XML and compares the text, the
 * Id and the alerts with expected values. The RetEventoMDFe tests feed such texts, or stored
 * answers, to TRetEventoMDFe and compare the fields it fills. GeraXml also writes back into the
 * model, so an event's Id can be signed or compared after that call and not before. PreencheEvento
 * supplies the event for the writing tests, and a case that wants other values sets them between
 * that call and GeraXml.
 */
#include "fiscal/mdfe/EventoMDFe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/RetEventoMDFe.h"
#include "tests/fiscal/mdfe/Manifestos.h"

using namespace MDFe;

namespace {

// One event of the type on the test manifest's key, every detail filled.
TInfEvento& PreencheEvento(TEventoMDFe& Lote, TdfTpEvento Tipo) {
  // A call appends one more event and leaves earlier ones in place. GeraXml writes just the first
  // item of the batch, so the loops below take a new TEventoMDFe for each case.
  Lote.Versao = "3.00";
  TInfEvento& E = Lote.Evento.CriaItem().InfEvento;
  E.tpAmb = taHomologacao;
  // Punctuated on purpose: the writer must reduce it to the 14 digits 11222333000181 that
  // CabecalhoEDetalhe expects.
  E.CNPJCPF = "11.222.333/0001-81";
  E.chMDFe = ChaveManifesto;
  // Half a day added to the date is noon, hence the 12:00:00 in the expected dhEvento.
  E.dhEvento = EncodeDate(2024, 6, 2) + 0.5;
  E.tpEvento = Tipo;
  E.nSeqEvento = 1;
  // Details of different event types are filled side by side, and the type decides which are
  // written. evEncerramento, for example, takes nProt, dtEnc, cUF and cMun from here and ignores
  // the driver, the documents and the payments.
  TDetEvento& D = E.detEvento;
  D.nProt = "935240000012345";
  D.xJust = "Manifesto emitido com erro de digitação";
  D.dtEnc = EncodeDate(2024, 6, 2);
  D.cUF = 41;
  D.cMun = 4106902;
  // The accent matters: the text read back later is "Jose da Silva", and "São Paulo" below
  // likewise returns as "Sao Paulo".
  D.xNome = "José da Silva";
  D.CPF = CpfValido;
  D.cMunCarrega = 3550308;
  D.xMunCarrega = "São Paulo";
  TInfDocCollectionItem& Doc = D.infDoc.CriaItem();
  Doc.cMunDescarga = 4106902;
  Doc.xMunDescarga = "Curitiba";
  Doc.chNFe = ChaveValida("55", 77);
  // The order is qtdViagens, then nroViagem. Equal numbers cannot show a swap, so the tests that
  // look at this group assign {3, 12} instead.
  D.infViagens = {1, 1};
  TinfPagCollectionItem& AVista = D.infPag.CriaItem();
  AVista.xNome = "Motorista";
  AVista.CNPJCPF = CpfValido;
  TCompCollectionItem& Comp = AVista.Comp.CriaItem();
  Comp.tpComp = tcpOutros;
  Comp.vComp = 1000;
  Comp.xComp = "Frete";
  AVista.vContrato = 1000;
  AVista.indAltoDesemp = iadSim;
  AVista.infBanc.PIX = "motorista@exemplo.com.br";
  // The second payment is by instalments and its amounts add up: 500 in advance plus two parcels
  // of 750 make the 2000 of vContrato.
  TinfPagCollectionItem& APrazo = D.infPag.CriaItem();
  APrazo.CNPJCPF = CnpjOutro;
  APrazo.Comp.CriaItem().vComp = 2000;
  APrazo.vContrato = 2000;
  APrazo.indPag = ipgPrazo;
  APrazo.vAdiant = 500;
  APrazo.indAntecipaAdiant = inSim;
  for (int N = 1; N <= 2; ++N) {
    TInfPrazoCollectionItem& Parcela = APrazo.infPrazo.CriaItem();
    Parcela.nParcela = N;
    // Month 6 + N puts the parcels on 10 July and 10 August 2024, which lets the reading test tell
    // the second from the first.
    Parcela.dVenc = EncodeDate(2024, 6 + N, 10);
    Parcela.vParcela = 750;
  }
  APrazo.tpAntecip = tanPermite;
  // This payment is identified by CNPJIPEF and the first one by PIX, so either tag found in a text
  // tells which payment was written.
  APrazo.infBanc.CNPJIPEF = CnpjOutro;
  return E;
}

// Writes the batch and signs its first event. GeraXml has to run first because it produces both
// the text and the Id that the signature refers to.
std::string EventoAssinado(TEventoMDFe& Lote) {
  // EXPECT and not ASSERT, since ASSERT needs a function returning void. After a failure the
  // signing is still attempted, with the alerts already shown in the message.
  EXPECT_TRUE(Lote.GeraXml()) << Junta(Lote.Gerador.ListaDeAlertas);
  return AssinaEvento(Lote.Gerador.ArquivoFormatoXML, Lote.Evento.PegaItem(0).InfEvento.Id);
}

}  // namespace

TEST(EventoMDFe, SeteTiposAssinadosValidamNosEsquemas) {
  FusoDosEstados Fuso;
  // The schema name is listed apart from the group name because one does not follow from the
  // other: evIncDFeMDFe is checked by evInclusaoDFeMDFe_v3.00.xsd.
  const struct {
    TdfTpEvento Tipo;
    const char* Grupo;
    const char* Esquema;
  } Casos[] = {
      {evCancelamento, "evCancMDFe", "evCancMDFe_v3.00.xsd"},
      {evEncerramento, "evEncMDFe", "evEncMDFe_v3.00.xsd"},
      {evInclusaoCondutor, "evIncCondutorMDFe", "evIncCondutorMDFe_v3.00.xsd"},
      {evCodigo110115, "evIncDFeMDFe", "evInclusaoDFeMDFe_v3.00.xsd"},
      {evCodigo110116, "evPagtoOperMDFe", "evPagtoOperMDFe_v3.00.xsd"},
      {evCodigo110117, "evConfirmaServMDFe", "evConfirmaServMDFe_v3.00.xsd"},
      {evCodigo110118, "evAlteracaoPagtoServMDFe", "evAlteracaoPagtoServMDFe_v3.00.xsd"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Grupo);
    TEventoMDFe Lote;
    PreencheEvento(Lote, C.Tipo);
    const std::string Assinado = EventoAssinado(Lote);
    // The signed event is validated as a whole here, and its detail group is validated again below
    // against the schema of its own type.
    EXPECT_EQ(ValidaMDFe(Assinado, "eventoMDFe_v3.00.xsd"), "") << Assinado;
    // Inside the event the group inherits the default namespace from the root element. Cut out on
    // its own it needs the declaration itself, or the schema would not recognise the element.
    const std::string Detalhe = ExtraiElementoComNamespace(Assinado, C.Grupo, NamespaceMDFe);
    ASSERT_FALSE(Detalhe.empty());
    EXPECT_EQ(ValidaMDFe(Detalhe, C.Esquema), "") << Detalhe;
    EXPECT_EQ(VerificaComXmlsec(Assinado, "infEvento"), "");
  }
}

TEST(EventoMDFe, CabecalhoEDetalhe) {
  FusoDosEstados Fuso;
  TEventoMDFe Lote;
  TInfEvento& E = PreencheEvento(Lote, evEncerramento);
  ASSERT_TRUE(Lote.GeraXml()) << Junta(Lote.Gerador.ListaDeAlertas);
  // The Id joins "ID", the event code 110112, the key and the sequence as "01". PreencheEvento
  // leaves it empty, so this also shows that GeraXml stores it in the model.
  EXPECT_EQ(E.Id, std::string("ID110112") + ChaveManifesto + "01");
  // The whole text is compared, so tag order, the digits-only CNPJ, the offset of dhEvento and the
  // absence of the unused details are fixed at once. A change to any of them in the writer has to
  // be repeated here.
  EXPECT_EQ(Lote.Gerador.ArquivoFormatoXML,
            std::string("<eventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
                        "<infEvento Id=\"ID110112") +
                ChaveManifesto +
                "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chMDFe>" +
                ChaveManifesto +
                "</chMDFe><dhEvento>2024-06-02T12:00:00-03:00</dhEvento><tpEvento>110112"
                "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\"><evEncMDFe>"
                "<descEvento>Encerramento</descEvento><nProt>935240000012345</nProt><dtEnc>"
                "2024-06-02</dtEnc><cUF>41</cUF><cMun>4106902</cMun></evEncMDFe></detEvento>"
                "</infEvento></eventoMDFe>");

  TEventoMDFe Pagamento;
  PreencheEvento(Pagamento, evCodigo110116).detEvento.infViagens = {3, 12};
  Pagamento.GeraXml();
  const std::string& Xml = Pagamento.Gerador.ArquivoFormatoXML;
  // Both numbers are padded with zeros to five digits: 3 becomes 00003 and 12 becomes 00012.
  EXPECT_TRUE(Contem(Xml,
                     "<infViagens><qtdViagens>00003</qtdViagens><nroViagem>00012"
                     "</nroViagem></infViagens>"));
  // The first payment has indAltoDesemp set to iadSim, yet this event type carries no such tag.
  EXPECT_FALSE(Contem(Xml, "indAltoDesemp"));
  // Checks two things in one match: infPrazo follows indAntecipaAdiant directly, and the parcel
  // number is padded to three digits.
  EXPECT_TRUE(Contem(Xml, "<indAntecipaAdiant>1</indAntecipaAdiant><infPrazo><nParcela>001"));

  TEventoMDFe Alteracao;
  PreencheEvento(Alteracao, evCodigo110118);
  Alteracao.GeraXml();
  // PIX comes from the first payment and CNPJIPEF from the second, so the pair shows that the
  // second payment's bank data stays out of this event type.
  EXPECT_TRUE(Contem(Alteracao.Gerador.ArquivoFormatoXML, "<PIX>"));
  EXPECT_FALSE(Contem(Alteracao.Gerador.ArquivoFormatoXML, "<CNPJIPEF>"));

  TEventoMDFe Assinado;
  PreencheEvento(Assinado, evEncerramento);
  // No signing takes place here: filling the Signature fields of the model is enough for the
  // writer to add the block, after infEvento and just before the root closes.
  TSignature& Assinatura = Assinado.Evento.PegaItem(0).Signature;
  // E belongs to the first batch, but type, key and sequence are the same, so its Id is also the
  // one GeraXml will give to this event.
  Assinatura.URI = "#" + E.Id;
  Assinatura.DigestValue = "AAAA";
  Assinado.GeraXml();
  EXPECT_TRUE(Assinado.Gerador.ArquivoFormatoXML.ends_with("</Signature></eventoMDFe>"));
  EXPECT_TRUE(Contem(
      Assinado.Gerador.ArquivoFormatoXML,
      "</infEvento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference "
      "URI=\"#ID110112" +
          std::string(ChaveManifesto) + "01\">"))
      << Assinado.Gerador.ArquivoFormatoXML;

  TEventoMDFe SemDetalhe;
  // This type has no detail group in the written text. The detEvento element must still appear,
  // empty but with its version attribute.
  PreencheEvento(SemDetalhe, evEncerramentoFisco);
  SemDetalhe.GeraXml();
  EXPECT_TRUE(Contem(SemDetalhe.Gerador.ArquivoFormatoXML,
                     "<detEvento versaoEvento=\"3.00\"></detEvento>"));
}

TEST(EventoMDFe, IdentificadorEAlertas) {
  FusoDosEstados Fuso;
  const std::string Chave43 = std::string(ChaveManifesto).substr(0, 43);
  // Tamanho counts the whole Id: 2 letters, 6 digits of event code, 44 of key and 2 of sequence
  // make 54. Sequence 99 is written as "099" and gives 55, and the key one digit short gives 53.
  const struct {
    const char* Nome;
    int32_t nSeqEvento;
    std::string Chave;
    std::string Final;
    size_t Tamanho;
    std::vector<std::string> Alertas;
  } Casos[] = {
      {"sequência 1", 1, ChaveManifesto, "01", 54, {}},
      {"sequência 99", 99, ChaveManifesto, "099", 55, {}},
      {"chave de 43 dígitos",
       1,
       Chave43,
       "01",
       53,
       {"ID:EP04/ID() - ID de Evento inválido.",
        "ID:EP08/chMDFe(Chave do DFe) - Tamanho menor que o mínimo permitido [" + Chave43 + "].",
        "ID:EP08/chMDFe() - Chave de MDFe inválida."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TEventoMDFe Lote;
    TInfEvento& E = PreencheEvento(Lote, evCancelamento);
    E.nSeqEvento = C.nSeqEvento;
    E.chMDFe = C.Chave;
    // GeraXml returns true exactly when the case expects no alerts. With the short key it still
    // builds the Id and keeps it in the model, so the checks on E.Id hold for the failing case
    // too.
    EXPECT_EQ(Lote.GeraXml(), C.Alertas.empty());
    EXPECT_TRUE(E.Id.ends_with(C.Final)) << E.Id;
    EXPECT_EQ(E.Id.size(), C.Tamanho);
    const auto& Lista = Lote.Gerador.ListaDeAlertas;
    // ASSERT stops the test on a different count, because the loop below uses one index for both
    // lists. Alerts are matched by position, so their order counts, but by content, so text around
    // the expected part is allowed.
    ASSERT_EQ(Lista.size(), C.Alertas.size()) << Junta(Lista);
    for (size_t I = 0; I < Lista.size(); ++I)
      EXPECT_TRUE(Contem(Lista[I], C.Alertas[I])) << Lista[I];
  }
}

// A CNPJ with the key's series between 910 and 969 carries a CPF.
TEST(EventoMDFe, AutorPelaSerieDaChave) {
  FusoDosEstados Fuso;
  // Three zeros in front of the 11 digits of a CPF give the 14 digits of a CNPJ field.
  const std::string CpfComoCnpj = "000" + std::string(CpfValido);
  // Series 969 is the last one of the range and 970 the first beyond it, where the same digits are
  // taken as a CNPJ and rejected. An invalid CNPJ is still written besides raising an alert, while
  // "123" leaves out the author tag and raises none.
  const struct {
    const char* Nome;
    int Serie;
    std::string Documento;
    std::string Esperado;
    bool Valido;
  } Casos[] = {
      {"série 920", 920, CpfComoCnpj, "<CPF>11144477735</CPF>", true},
      {"série 969", 969, CpfComoCnpj, "<CPF>11144477735</CPF>", true},
      {"série 970", 970, CpfComoCnpj, "<CNPJ>00011144477735</CNPJ>", false},
      {"série 1 com CPF", 1, CpfValido, "<CPF>11144477735</CPF>", true},
      {"CNPJ inválido", 1, "11222333000182", "<CNPJ>11222333000182</CNPJ>", false},
      {"nem CPF nem CNPJ", 1, "123", "</tpAmb><chMDFe>", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TEventoMDFe Lote;
    TInfEvento& E = PreencheEvento(Lote, evCodigo110117);
    // The series that decides between CPF and CNPJ is read from the key, so the key is built anew
    // for each case. PreencheEvento's fixed key would give them all the same series.
    E.chMDFe = MontaChaveAcesso(35, C.Serie >= 910 ? CpfComoCnpj : CnpjOutro, C.Serie,
                                EncodeDate(2024, 5, 2), 1234, 1, 12345678, 58);
    E.CNPJCPF = C.Documento;
    EXPECT_EQ(Lote.GeraXml(), C.Valido) << Junta(Lote.Gerador.ListaDeAlertas);
    EXPECT_TRUE(Contem(Lote.Gerador.ArquivoFormatoXML, C.Esperado))
        << Lote.Gerador.ArquivoFormatoXML;
  }
}

TEST(EventoMDFe, DataDoEventoOrgaoEPrimeiroDoLote) {
  FusoDosEstados Fuso;
  // With cOrgao 0 the organ comes from the key, and an assigned value such as 91 wins over it. The
  // offset follows the organ: -03:00 for 35 and -04:00 for 13. Version "3.0" equals "3.00" as a
  // number but gets no offset, so the version text must match as written.
  const struct {
    const char* Versao;
    int32_t cOrgao;
    const char* Esperado;
  } Casos[] = {
      {"3.00", 0, "<cOrgao>35</cOrgao>"},
      {"3.00", 0, "<dhEvento>2024-06-02T12:00:00-03:00</dhEvento>"},
      {"3.0", 0, "<dhEvento>2024-06-02T12:00:00</dhEvento>"},
      {"3.00", 13, "<dhEvento>2024-06-02T12:00:00-04:00</dhEvento>"},
      {"3.00", 91, "<cOrgao>91</cOrgao>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Versao) + " " + C.Esperado);
    TEventoMDFe Lote;
    TInfEvento& E = PreencheEvento(Lote, evEncerramento);
    // Set after PreencheEvento, which puts "3.00" into the batch on every call.
    Lote.Versao = C.Versao;
    E.AtribuicOrgao(C.cOrgao);
    Lote.GeraXml();
    EXPECT_TRUE(Contem(Lote.Gerador.ArquivoFormatoXML, C.Esperado))
        << Lote.Gerador.ArquivoFormatoXML;
  }

  // Without a key, or with one that does not start with a number, the organ is 0 and no exception
  // is raised.
  TInfEvento SemChave;
  EXPECT_EQ(SemChave.cOrgao(), 0);
  SemChave.chMDFe = "x1";
  EXPECT_EQ(SemChave.cOrgao(), 0);

  TEventoMDFe Lote;
  PreencheEvento(Lote, evCancelamento);
  // The second event is kept in the batch but neither written nor given an Id, so a caller with
  // several events cannot send them in one text.
  TInfEvento& Segundo = PreencheEvento(Lote, evEncerramento);
  Lote.GeraXml();
  EXPECT_TRUE(Contem(Lote.Gerador.ArquivoFormatoXML, "<evCancMDFe>"));
  EXPECT_FALSE(Contem(Lote.Gerador.ArquivoFormatoXML, "<evEncMDFe>"));
  EXPECT_EQ(Segundo.Id, "");
}

TEST(EventoMDFe, CodigosEDescricoes) {
  // The code alone does not identify a type: evNaoEmbarque shares 110115 with evCodigo110115 and
  // differs by its empty description.
  const struct {
    TdfTpEvento Tipo;
    const char* Codigo;
    const char* Descricao;
  } Casos[] = {
      {evCancelamento, "110111", "Cancelamento"},
      {evEncerramento, "110112", "Encerramento"},
      {evInclusaoCondutor, "110114", "Inclusao Condutor"},
      {evCodigo110115, "110115", "Inclusao DF-e"},
      {evCodigo110116, "110116", "Pagamento Operacao MDF-e"},
      {evCodigo110117, "110117", "Confirmacao Servico Transporte"},
      {evCodigo110118, "110118", "Alteracao Pagamento Servico MDFe"},
      {evEncerramentoFisco, "310112", "Encerramento Fisco"},
      {evRegistroPassagemBRId, "510620", "Registro de Passagem BRId"},
      {evMDFeCancelado2, "310611", "MDF-e Cancelado"},
      {evCCe, "110110", "Carta de Correcao"},
      {evNaoEmbarque, "110115", ""},
      {evNaoMapeado, "-99999", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // A bare event with no key or batch is enough, since tpEvento is the one field these two
    // methods are given to work on.
    TInfEvento E;
    E.tpEvento = C.Tipo;
    EXPECT_EQ(E.PegaCodigoEventoMDFe(), C.Codigo);
    EXPECT_EQ(E.DescreveTipoEventoMDFe(), C.Descricao);
  }
}

// The closing and the driver inclusion read back from their processed form.
TEST(RetEventoMDFe, EventosProcessadosLidosDeVolta) {
  FusoDosEstados Fuso;
  const struct {
    TdfTpEvento Tipo;
    const char* Resposta;
  } Casos[] = {
      {evEncerramento, "retEventoMDFe-encerramento.xml"},
      {evInclusaoCondutor, "retEventoMDFe-condutor.xml"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    TEventoMDFe Lote;
    // The sequence is changed before writing because it goes into the Id. The stored driver answer
    // reports nSeqEvento 2, as checked after the loop, so the event sent carries 2 as well.
    PreencheEvento(Lote, C.Tipo).nSeqEvento = C.Tipo == evEncerramento ? 1 : 2;
    // Joins the signed event and the stored answer into one processed document, whose two halves
    // the reader must keep apart: InfEvento for what was sent, retEvento for what came back.
    const std::string Processado = ProcEventoMDFe(EventoAssinado(Lote), LeFixtureMDFe(C.Resposta));
    EXPECT_EQ(ValidaMDFe(Processado, "procEventoMDFe_v3.00.xsd"), "") << Processado;

    TRetEventoMDFe Leitura;
    Leitura.Leitor.Arquivo = Processado;
    ASSERT_TRUE(Leitura.LeXml());
    const TInfEvento& E = Leitura.InfEvento;
    EXPECT_EQ(E.Id, Lote.Evento.PegaItem(0).InfEvento.Id);
    EXPECT_EQ(E.cOrgao(), 35);
    EXPECT_EQ(E.tpAmb, taHomologacao);
    // The punctuated number from PreencheEvento comes back as plain digits.
    EXPECT_EQ(E.CNPJCPF, CnpjOutro);
    EXPECT_EQ(E.chMDFe, ChaveManifesto);
    EXPECT_DOUBLE_EQ(E.dhEvento, EncodeDate(2024, 6, 2) + 0.5);
    EXPECT_EQ(E.tpEvento, C.Tipo);
    EXPECT_EQ(E.versaoEvento, "3.00");
    if (C.Tipo == evEncerramento) {
      EXPECT_DOUBLE_EQ(E.detEvento.dtEnc, EncodeDate(2024, 6, 2));
      EXPECT_EQ(E.detEvento.cUF, 41);
      EXPECT_EQ(E.detEvento.cMun, 4106902);
      EXPECT_EQ(E.detEvento.nProt, "935240000012345");
      EXPECT_EQ(E.detEvento.descEvento, "Encerramento");
    } else {
      EXPECT_EQ(E.detEvento.xNome, "Jose da Silva");
      EXPECT_EQ(E.detEvento.CPF, CpfValido);
      EXPECT_EQ(E.nSeqEvento, 2);
    }
    EXPECT_EQ(Leitura.Signature.URI, "#" + E.Id);
    EXPECT_FALSE(Leitura.Signature.X509Certificate.empty());
    EXPECT_EQ(Leitura.versao, "3.00");
    EXPECT_EQ(Leitura.cStat, 135);
    EXPECT_EQ(Leitura.tpAmb, taHomologacao);
    ASSERT_EQ(Leitura.retEvento.Quantidade(), 1u);
    const TRetInfEvento& Ret = Leitura.retEvento.PegaItem(0).RetInfEvento;
    EXPECT_EQ(Ret.tpEvento, C.Tipo);
    EXPECT_EQ(Ret.cOrgao, 35);
    EXPECT_EQ(Ret.verAplic, "SVRS202406");
    EXPECT_EQ(Ret.chMDFe, ChaveManifesto);
    // XML keeps the answer's own infEvento element as text. The event sent has an element of the
    // same name, and the Id in the opening tag shows that the right one was taken.
    EXPECT_TRUE(Ret.XML.starts_with("<infEvento Id=\"" + Ret.Id + "\">"));
    EXPECT_TRUE(Ret.XML.ends_with("</infEvento>"));
  }
  // The same answer is now read without the event around it: the retEvento item is filled as
  // before and InfEvento stays empty.
  TRetEventoMDFe Condutor;
  Condutor.Leitor.Arquivo = LeFixtureMDFe("retEventoMDFe-condutor.xml");
  ASSERT_TRUE(Condutor.LeXml());
  const TRetInfEvento& Ret = Condutor.retEvento.PegaItem(0).RetInfEvento;
  EXPECT_EQ(Ret.Id, "ID935240000054322");
  // The entity in the stored XML has been turned back into a plain "&".
  EXPECT_EQ(Ret.xMotivo, "Evento registrado & vinculado a MDF-e");
  EXPECT_EQ(Ret.xEvento, "Inclusao Condutor");
  EXPECT_EQ(Ret.nSeqEvento, 2);
  EXPECT_DOUBLE_EQ(Ret.dhRegEvento, EncodeDate(2024, 6, 1) + EncodeTime(12, 1, 2, 0));
  EXPECT_EQ(Ret.nProt, "935240000054322");
  EXPECT_EQ(Condutor.InfEvento.Id, "");
}

TEST(RetEventoMDFe, RespostasIncompletas) {
  // The stored answers are first checked against the schema, so a failure further down points to
  // the reader and not to a bad fixture.
  for (const char* Fixture : {"retEventoMDFe-encerramento.xml", "retEventoMDFe-condutor.xml",
                              "retEventoMDFe-rejeitado.xml"}) {
    SCOPED_TRACE(Fixture);
    EXPECT_EQ(ValidaMDFe(LeFixtureMDFe(Fixture), "retEventoMDFe_v3.00.xsd"), "");
  }
  TRetEventoMDFe Rejeitado;
  Rejeitado.Leitor.Arquivo = LeFixtureMDFe("retEventoMDFe-rejeitado.xml");
  ASSERT_TRUE(Rejeitado.LeXml());
  EXPECT_EQ(Rejeitado.cStat, 215);
  EXPECT_EQ(Rejeitado.retEvento.PegaItem(0).RetInfEvento.tpEvento, evNaoMapeado);

  TRetEventoMDFe SemInfEvento;
  // The answer element alone is enough for success and for one list item. The cStat directly under
  // the root is not taken, neither into the item nor into the reader's own cStat.
  SemInfEvento.Leitor.Arquivo = "<retEventoMDFe versao=\"3.00\"><cStat>1</cStat></retEventoMDFe>";
  ASSERT_TRUE(SemInfEvento.LeXml());
  ASSERT_EQ(SemInfEvento.retEvento.Quantidade(), 1u);
  EXPECT_EQ(SemInfEvento.retEvento.PegaItem(0).RetInfEvento.cStat, 0);
  EXPECT_EQ(SemInfEvento.cStat, 0);

  TRetEventoMDFe Nada;
  Nada.Leitor.Arquivo = "<outro/>";
  EXPECT_FALSE(Nada.LeXml());
  EXPECT_EQ(Nada.retEvento.Quantidade(), 0u);

  TRetEventoMDFe DataRuim;
  // Month 13 makes the date impossible to convert. LeXml reports that by returning false, and the
  // item and the fields already read stay in place, so a caller must check the result before using
  // them.
  DataRuim.Leitor.Arquivo = Troca(LeFixtureMDFe("retEventoMDFe-encerramento.xml"),
                                  "2024-06-02T10:15:30", "2024-13-02T10:15:30");
  EXPECT_FALSE(DataRuim.LeXml());
  ASSERT_EQ(DataRuim.retEvento.Quantidade(), 1u);
  EXPECT_EQ(DataRuim.retEvento.PegaItem(0).RetInfEvento.xEvento, "Encerramento");
  EXPECT_EQ(DataRuim.versao, "3.00");
}

// The detail lists of a written event read back; an event alone is read
// without answers.
TEST(RetEventoMDFe, DetalhesDoPagamentoEDaInclusaoDeDFe) {
  FusoDosEstados Fuso;
  for (TdfTpEvento Tipo : {evCodigo110116, evCodigo110115}) {
    SCOPED_TRACE(Tipo);
    TEventoMDFe Lote;
    // Two different numbers, so that a swap of qtdViagens and nroViagem would show when they are
    // read back.
    PreencheEvento(Lote, Tipo).detEvento.infViagens = {3, 12};
    ASSERT_TRUE(Lote.GeraXml());
    TRetEventoMDFe Leitura;
    Leitura.Leitor.Arquivo = Lote.Gerador.ArquivoFormatoXML;
    ASSERT_TRUE(Leitura.LeXml());
    EXPECT_EQ(Leitura.retEvento.Quantidade(), 0u);
    const TDetEvento& D = Leitura.InfEvento.detEvento;
    EXPECT_EQ(D.nProt, "935240000012345");
    if (Tipo == evCodigo110115) {
      EXPECT_EQ(D.cMunCarrega, 3550308);
      EXPECT_EQ(D.xMunCarrega, "Sao Paulo");
      ASSERT_EQ(D.infDoc.Quantidade(), 1u);
      EXPECT_EQ(D.infDoc.PegaItem(0).cMunDescarga, 4106902);
      EXPECT_EQ(D.infDoc.PegaItem(0).xMunDescarga, "Curitiba");
      EXPECT_EQ(D.infDoc.PegaItem(0).chNFe, ChaveValida("55", 77));
      // The model that was written had two payments, but this event type does not carry them, so
      // the list read back is empty.
      EXPECT_EQ(D.infPag.Quantidade(), 0u);
      continue;
    }
    EXPECT_EQ(D.infViagens.qtdViagens, 3);
    EXPECT_EQ(D.infViagens.nroViagem, 12);
    ASSERT_EQ(D.infPag.Quantidade(), 2u);
    const TinfPagCollectionItem& AVista = D.infPag.PegaItem(0);
    EXPECT_EQ(AVista.xNome, "Motorista");
    EXPECT_EQ(AVista.CNPJCPF, CpfValido);
    // The payment event is written without this tag, so iadSim is what this reader leaves for an
    // absent one. The manifest reader gives iadNao in that situation, as its own tests expect.
    EXPECT_EQ(AVista.indAltoDesemp, iadSim);
    ASSERT_EQ(AVista.Comp.Quantidade(), 1u);
    EXPECT_EQ(AVista.Comp.PegaItem(0).tpComp, tcpOutros);
    EXPECT_DOUBLE_EQ(AVista.Comp.PegaItem(0).vComp, 1000);
    EXPECT_EQ(AVista.Comp.PegaItem(0).xComp, "Frete");
    EXPECT_EQ(AVista.infBanc.PIX, "motorista@exemplo.com.br");
    const TinfPagCollectionItem& APrazo = D.infPag.PegaItem(1);
    EXPECT_EQ(APrazo.CNPJCPF, CnpjOutro);
    EXPECT_EQ(APrazo.indPag, ipgPrazo);
    EXPECT_DOUBLE_EQ(APrazo.vAdiant, 500);
    EXPECT_EQ(APrazo.indAntecipaAdiant, inSim);
    EXPECT_EQ(APrazo.tpAntecip, tanPermite);
    ASSERT_EQ(APrazo.infPrazo.Quantidade(), 2u);
    // PegaItem counts from zero: item 1 is parcel 2, due on 10 August.
    EXPECT_EQ(APrazo.infPrazo.PegaItem(1).nParcela, 2);
    EXPECT_DOUBLE_EQ(APrazo.infPrazo.PegaItem(1).dVenc, EncodeDate(2024, 8, 10));
    EXPECT_DOUBLE_EQ(APrazo.infPrazo.PegaItem(1).vParcela, 750);
    EXPECT_EQ(APrazo.infBanc.PIX, "");
    EXPECT_EQ(APrazo.infBanc.CNPJIPEF, CnpjOutro);
  }
}
