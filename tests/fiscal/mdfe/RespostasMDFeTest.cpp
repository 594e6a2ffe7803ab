/*
 * Checks the MDF-e query requests and the readers of the authority's answers. A request is filled,
 * written by GeraXml, compared as a whole text and validated against its schema. An answer is put
 * in Leitor.Arquivo and LeXml moves it into the fields; the fixtures are validated first, so that
 * a reading failure is not the fault of the sample. Much of what is fixed here is the state a
 * reader is left in: what a failed reading keeps, what a second reading replaces, and what a
 * status leaves untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/mdfe/ConsMDFeNaoEnc.h"
#include "fiscal/mdfe/ConsSitMDFe.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/RetEnvMDFe.h"
#include "tests/fiscal/mdfe/Manifestos.h"

using namespace MDFe;

namespace {

// A processed event of the type with the answer of the fixture.
std::string ProcEvento(TdfTpEvento Tipo, int32_t Sequencia, const std::string& Resposta) {
  // The checks in this function are EXPECT and not ASSERT, because the fatal form of GoogleTest
  // returns without a value and does not compile in a function that returns a string.
  TEventoMDFe Lote;
  Lote.Versao = "3.00";
  // E refers to the item inside Lote, so the Id used for the signature further down is that of the
  // very event that GeraXml wrote.
  TInfEvento& E = Lote.Evento.CriaItem().InfEvento;
  E.tpAmb = taHomologacao;
  E.CNPJCPF = CnpjOutro;
  E.chMDFe = ChaveManifesto;
  // Dates count in days, so adding 0.5 gives noon of 1 June 2024.
  E.dhEvento = EncodeDate(2024, 6, 1) + 0.5;
  E.tpEvento = Tipo;
  E.nSeqEvento = Sequencia;
  // The details of both event types used below are filled at once, the closing ones (date, state,
  // municipality) and the driver's (name, CPF), so the function needs no branch on Tipo.
  E.detEvento.nProt = "935240000012345";
  E.detEvento.dtEnc = EncodeDate(2024, 6, 2);
  E.detEvento.cUF = 41;
  E.detEvento.cMun = 4106902;
  E.detEvento.xNome = "Joao Motorista";
  E.detEvento.CPF = CpfValido;
  EXPECT_TRUE(Lote.GeraXml());
  const std::string Processado =
      ProcEventoMDFe(AssinaEvento(Lote.Gerador.ArquivoFormatoXML, E.Id), LeFixtureMDFe(Resposta));
  EXPECT_EQ(ValidaMDFe(Processado, "procEventoMDFe_v3.00.xsd"), "");
  return Processado;
}

}  // namespace

TEST(ConsSitMDFe, Pedido) {
  TConsSitMDFe Pedido;
  Pedido.tpAmb = taHomologacao;
  Pedido.chMDFe = ChaveManifesto;
  Pedido.Versao = "3.00";
  ASSERT_TRUE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ArquivoFormatoXML,
            std::string("<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                        "versao=\"3.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chMDFe>") +
                ChaveManifesto + "</chMDFe></consSitMDFe>");
  EXPECT_EQ(ValidaMDFe(Pedido.Gerador.ArquivoFormatoXML, "consSitMDFe_v3.00.xsd"), "");

  // Dropping the last digit gives a key of 43, one short. Two alerts are expected for the same
  // field, first the size and then the validity, and the list is compared whole, so an extra alert
  // or another order fails.
  const std::string Chave43 = std::string(ChaveManifesto).substr(0, 43);
  Pedido.chMDFe = Chave43;
  EXPECT_FALSE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ListaDeAlertas,
            (std::vector<std::string>{
                "TAG:<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"> "
                "ID:CP05/chMDFe(Chave do CTe) - Tamanho menor que o mínimo permitido [" +
                    Chave43 + "].",
                "TAG:<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"> "
                "ID:CP05/chMDFe() - Chave do MDFe inválida."}));
}

TEST(ConsMDFeNaoEnc, Pedido) {
  // The number of digits chooses the tag. The first document loses its punctuation and has 14
  // digits, so it is a CNPJ; the second has 10 and is written as a CPF, filled with a zero on the
  // left up to 11.
  const struct {
    const char* Documento;
    const char* Tag;
  } Casos[] = {
      {"11.222.333/0001-81", "<CNPJ>11222333000181</CNPJ>"},
      {"1234567890", "<CPF>01234567890</CPF>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    TConsMDFeNaoEnc Pedido;
    Pedido.tpAmb = taHomologacao;
    Pedido.CNPJCPF = C.Documento;
    Pedido.Versao = "3.00";
    EXPECT_TRUE(Pedido.GeraXml());
    EXPECT_EQ(
        Pedido.Gerador.ArquivoFormatoXML,
        std::string("<consMDFeNaoEnc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                    "versao=\"3.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR NÃO ENCERRADOS</xServ>") +
            C.Tag + "</consMDFeNaoEnc>");
    EXPECT_EQ(ValidaMDFe(Pedido.Gerador.ArquivoFormatoXML, "consMDFeNaoEnc_v3.00.xsd"), "");
  }
}

TEST(RetEnvMDFe, Recepcao) {
  const std::string Resposta = LeFixtureMDFe("retEnviMDFe.xml");
  EXPECT_EQ(ValidaMDFe(Resposta, "retEnviMDFe_v3.00.xsd"), "");
  TretEnvMDFe Leitura;
  Leitura.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Leitura.LeXml());
  EXPECT_EQ(Leitura.versao, "3.00");
  EXPECT_EQ(Leitura.tpAmb, taHomologacao);
  EXPECT_EQ(Leitura.cUF, 35);
  EXPECT_EQ(Leitura.verAplic, "SVRS202406");
  EXPECT_EQ(Leitura.cStat, 103);
  EXPECT_EQ(Leitura.xMotivo, "Arquivo recebido com sucesso");
  EXPECT_EQ(Leitura.infRec.nRec, "351000000123456");
  // The date and the time add up to one number, whole days plus a fraction of a day, hence the
  // comparison as doubles.
  EXPECT_DOUBLE_EQ(Leitura.infRec.dhRecbto, EncodeDate(2024, 6, 3) + EncodeTime(10, 19, 58, 0));
  EXPECT_EQ(Leitura.infRec.tMed, 2);

  // A rejection brings no receipt group. The reading still succeeds, with the receipt fields empty
  // or zero, so a caller has to look at cStat before using nRec.
  TretEnvMDFe SemRecibo;
  SemRecibo.Leitor.Arquivo =
      "<retEnviMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>215</cStat></retEnviMDFe>";
  ASSERT_TRUE(SemRecibo.LeXml());
  EXPECT_EQ(SemRecibo.cStat, 215);
  EXPECT_EQ(SemRecibo.infRec.nRec, "");
  EXPECT_EQ(SemRecibo.infRec.dhRecbto, 0);
  EXPECT_EQ(SemRecibo.infRec.tMed, 0);

  // 33 June is no date, so LeXml returns false, but the status and the receipt number read before
  // it stay filled. Filled fields are therefore no proof of a complete reading.
  TretEnvMDFe DataRuim;
  DataRuim.Leitor.Arquivo = Troca(Resposta, "2024-06-03T", "2024-06-33T");
  EXPECT_FALSE(DataRuim.LeXml());
  EXPECT_EQ(DataRuim.cStat, 103);
  EXPECT_EQ(DataRuim.infRec.nRec, "351000000123456");

  // With the root of another message nothing is read: cStat stays 0 although the text holds 104.
  TretEnvMDFe SemRaiz;
  SemRaiz.Leitor.Arquivo = "<retConsReciMDFe versao=\"3.00\"><cStat>104</cStat></retConsReciMDFe>";
  EXPECT_FALSE(SemRaiz.LeXml());
  EXPECT_EQ(SemRaiz.cStat, 0);
}

TEST(RetConsMDFeNaoEnc, ListaSubstituidaACadaLeitura) {
  const std::string Resposta = LeFixtureMDFe("retConsMDFeNaoEnc.xml");
  EXPECT_EQ(ValidaMDFe(Resposta, "retConsMDFeNaoEnc_v3.00.xsd"), "");
  TRetConsMDFeNaoEnc Leitura;
  // The list does not exist before the first reading, so it must not be used until LeXml has run.
  EXPECT_EQ(Leitura.InfMDFe, nullptr);
  Leitura.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Leitura.LeXml());
  EXPECT_EQ(Leitura.versao, "3.00");
  EXPECT_EQ(Leitura.tpAmb, taHomologacao);
  EXPECT_EQ(Leitura.verAplic, "SVRS202406");
  EXPECT_EQ(Leitura.cStat, 111);
  EXPECT_EQ(Leitura.cUF, 35);
  // This one is fatal because the items are taken by index just below.
  ASSERT_EQ(Leitura.InfMDFe->Quantidade(), 2u);
  EXPECT_EQ(Leitura.InfMDFe->PegaItem(0).chMDFe, ChaveManifesto);
  EXPECT_EQ(Leitura.InfMDFe->PegaItem(0).nProt, "935240000012345");
  EXPECT_EQ(Leitura.InfMDFe->PegaItem(1).nProt, "935240000012346");

  // The same object reads an answer without manifests. The two items of the first reading must go,
  // leaving a list that exists and is empty.
  Leitura.Leitor.Arquivo =
      "<retConsMDFeNaoEnc versao=\"3.00\"><tpAmb>2</tpAmb><cStat>112</cStat>"
      "<xMotivo>Consulta nao encerrados nao localizou MDF-e nessa situacao</xMotivo>"
      "</retConsMDFeNaoEnc>";
  ASSERT_TRUE(Leitura.LeXml());
  EXPECT_EQ(Leitura.cStat, 112);
  EXPECT_EQ(Leitura.InfMDFe->Quantidade(), 0u);
}

TEST(RetConsSitMDFe, ProtocolosEEventos) {
  const std::string Fixture = LeFixtureMDFe("retConsSitMDFe.xml");
  EXPECT_EQ(ValidaMDFe(Fixture, "retConsSitMDFe_v3.00.xsd"), "");
  // Stays alive while both events are written and signed, and until the end of the test.
  FusoDosEstados Fuso;
  const std::string Eventos = ProcEvento(evInclusaoCondutor, 2, "retEventoMDFe-condutor.xml") +
                              ProcEvento(evEncerramento, 1, "retEventoMDFe-encerramento.xml");
  // The events go in just before procInfraSA. The count of two further down holds because the
  // fixture brings no events of its own.
  const std::string Resposta = Troca(Fixture, "<procInfraSA>", Eventos + "<procInfraSA>");

  // The flag says whether the protocol groups are read under that status. With 132, 100 and 101
  // they are; with 217 they are skipped, although the text still has them.
  const struct {
    const char* Status;
    bool Protocolos;
  } Casos[] = {{"132", true}, {"100", true}, {"101", true}, {"217", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    TRetConsSitMDFe Leitura;
    // These marks tell a field that was skipped from one that was cleared: after status 217 they
    // must still be there, and after the others they must be replaced.
    Leitura.protMDFe.nProt = "anterior";
    Leitura.chMDFe = "anterior";
    Leitura.XMLprotMDFe = "anterior";
    Leitura.procInfraSA.nProtDTe = "anterior";
    // Changes the status of the answer. The protocol has a status of its own, which stays 100 in
    // the three cases that read it.
    Leitura.Leitor.Arquivo =
        Troca(Resposta, "<cStat>132</cStat>", "<cStat>" + std::string(C.Status) + "</cStat>");
    ASSERT_TRUE(Leitura.LeXml());
    EXPECT_EQ(Leitura.versao, "3.00");
    EXPECT_EQ(Leitura.cStat, std::stoi(C.Status));
    EXPECT_EQ(Leitura.cUF, 35);
    EXPECT_EQ(Leitura.verAplic, "SVRS202406");
    if (C.Protocolos) {
      EXPECT_EQ(Leitura.protMDFe.nProt, "935240000012345");
      EXPECT_EQ(Leitura.protMDFe.cStat, 100);
      EXPECT_EQ(Leitura.protMDFe.verAplic, "SVRS202405");
      EXPECT_EQ(Leitura.protMDFe.digVal, "Kx9q1Hc8bS3h2l0Pz7WmXy4Rk1E=");
      EXPECT_DOUBLE_EQ(Leitura.protMDFe.dhRecbto,
                       EncodeDate(2024, 5, 31) + EncodeTime(12, 14, 24, 0));
      EXPECT_EQ(Leitura.chMDFe, ChaveManifesto);
      EXPECT_TRUE(Leitura.XMLprotMDFe.starts_with("<protMDFe versao=\"3.00\"><infProt"));
      EXPECT_TRUE(Leitura.XMLprotMDFe.ends_with("</protMDFe>"));
      EXPECT_EQ(Leitura.procInfraSA.nProtDTe, "935240000099999");
      EXPECT_DOUBLE_EQ(Leitura.procInfraSA.dhProt,
                       EncodeDate(2024, 6, 2) + EncodeTime(11, 0, 0, 0));
    } else {
      EXPECT_EQ(Leitura.protMDFe.nProt, "anterior");
      EXPECT_EQ(Leitura.chMDFe, "anterior");
      EXPECT_EQ(Leitura.XMLprotMDFe, "anterior");
      EXPECT_EQ(Leitura.procInfraSA.nProtDTe, "anterior");
    }
    // Outside the branch on purpose: the events are read under each of the four statuses, even
    // when the protocol is skipped.
    ASSERT_NE(Leitura.procEventoMDFe, nullptr);
    ASSERT_EQ(Leitura.procEventoMDFe->Quantidade(), 2u);
    // The items keep the order of the text and are not sorted by sequence: the driver's event, of
    // sequence 2, comes before the closing, of sequence 1.
    const TRetEventoMDFe& Condutor = Leitura.procEventoMDFe->PegaItem(0).RetEventoMDFe;
    EXPECT_EQ(Condutor.InfEvento.tpEvento, evInclusaoCondutor);
    EXPECT_EQ(Condutor.InfEvento.detEvento.xNome, "Joao Motorista");
    EXPECT_EQ(Condutor.retEvento.PegaItem(0).RetInfEvento.nProt, "935240000054322");
    // The original text of the event is kept next to the fields read from it.
    EXPECT_TRUE(Condutor.XML.starts_with("<procEventoMDFe versao=\"3.00\""));
    const TRetEventoMDFe& Encerramento = Leitura.procEventoMDFe->PegaItem(1).RetEventoMDFe;
    EXPECT_EQ(Encerramento.InfEvento.tpEvento, evEncerramento);
    EXPECT_EQ(Encerramento.InfEvento.detEvento.cMun, 4106902);
    EXPECT_EQ(Encerramento.retEvento.PegaItem(0).RetInfEvento.nProt, "935240000054321");
  }
}

TEST(RetConsSitMDFe, FalhasDaLeitura) {
  TRetConsSitMDFe Leitura;
  Leitura.Leitor.Arquivo = "<retConsReciMDFe versao=\"3.00\"><cStat>104</cStat></retConsReciMDFe>";
  EXPECT_FALSE(Leitura.LeXml());
  EXPECT_EQ(Leitura.cStat, 0);
  // The list of events is not created when the root is refused.
  EXPECT_EQ(Leitura.procEventoMDFe, nullptr);

  // The hour "1x" breaks the date of the protocol. What precedes it, the status and the key, stays
  // filled, while nProt comes after it and remains empty: the reading stops at the bad field.
  Leitura.Leitor.Arquivo =
      Troca(LeFixtureMDFe("retConsSitMDFe.xml"), "2024-05-31T12:14:24", "2024-05-31T1x:14:24");
  EXPECT_FALSE(Leitura.LeXml());
  EXPECT_EQ(Leitura.cStat, 132);
  EXPECT_EQ(Leitura.protMDFe.chMDFe, ChaveManifesto);
  EXPECT_EQ(Leitura.protMDFe.nProt, "");
}
