/*
 * Runs TMDFeW over manifests filled by shared helpers such as Rodoviario and Aereo, and checks the
 * XML, the alerts and what the writer puts back into the model. A test fills a TMDFe, builds the
 * writer on it, sets any options, calls GeraXml and then reads the text and alert list from
 * Gerador. The writer works on the caller's manifest, so the key, numeric code and check digit it
 * settles can be read from the model afterwards. Expected text is checked by fragments, by whole
 * documents for layout 1.00, and by the XSD schemas and outside programs.
 */
#include "fiscal/mdfe/MDFeW.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/MDFe.h"
#include "platform/base/Texto.h"
#include "platform/xml/DocumentoXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/mdfe/Manifestos.h"

using namespace MDFe;

namespace {

// Takes the manifest by non-const reference because GeraXml stores the access key, code and check
// digit in it. The options and CSRT must be set before GeraXml, and the text is returned by value
// since the writer ends with this call. By default a signature is written only if the manifest
// carries one.
std::string Escreve(TMDFe& MDFe, std::vector<std::string>* Alertas = nullptr,
                    TdfTagAssinatura Assinatura = taSomenteSeAssinada) {
  TMDFeW Escritor(MDFe);
  Escritor.Opcoes.GerarTagAssinatura = Assinatura;
  Escritor.IdCSRT = 1;
  Escritor.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  Escritor.GeraXml();
  if (Alertas) *Alertas = Escritor.Gerador.ListaDeAlertas;
  return Escritor.Gerador.ArquivoFormatoXML;
}

}  // namespace

TEST(MDFeW, ModaisAssinadosValidamNosEsquemas) {
  FusoDosEstados Fuso;
  const struct {
    const char* Nome;
    std::function<void(TMDFe&)> Preenche;
    const char* Modal;
    const char* EsquemaModal;
  } Casos[] = {
      {"rodoviário", Rodoviario, "rodo", "mdfeModalRodoviario_v3.00.xsd"},
      {"aéreo", Aereo, "aereo", "mdfeModalAereo_v3.00.xsd"},
      {"aquaviário", Aquaviario, "aquav", "mdfeModalAquaviario_v3.00.xsd"},
      {"ferroviário", Ferroviario, "ferrov", "mdfeModalFerroviario_v3.00.xsd"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe MDFe;
    C.Preenche(MDFe);
    std::vector<std::string> Alertas;
    // taNunca keeps any signature out of this first pass, because AssinaManifesto signs the text
    // next.
    const std::string Xml = Escreve(MDFe, &Alertas, taNunca);
    EXPECT_EQ(Junta(Alertas), "");
    EXPECT_FALSE(Contem(Xml, "<?xml"));

    const std::string Assinado = AssinaManifesto(Xml, MDFe.infMDFe.ID);
    EXPECT_EQ(ValidaMDFe(Assinado, "mdfe_v3.00.xsd"), "") << Assinado;
    // The modal group is checked twice: inside the whole document above, and here alone against
    // its own schema. Cut out of the document it would lose the namespace declared on the root, so
    // the extraction puts it back.
    const std::string Modal = ExtraiElementoComNamespace(Assinado, C.Modal, NamespaceMDFe);
    ASSERT_FALSE(Modal.empty());
    EXPECT_EQ(ValidaMDFe(Modal, C.EsquemaModal), "") << Modal;

    EXPECT_EQ(VerificaComXmlsec(Assinado, "infMDFe"), "");

    // From here the same manifest goes through a second pass. The signature just made is copied
    // into the model and a protocol is filled in, so the default option of Escreve now writes the
    // signature and the output becomes a mdfeProc document.
    CopiaAssinatura(Assinado, MDFe.Signature);
    MDFe.procMDFe.tpAmb = taHomologacao;
    MDFe.procMDFe.verAplic = "SVRS202405";
    // The Id is "MDFe" followed by the key, so keeping the digits leaves the bare 44-digit key.
    // This works only while the issuer's CNPJ has no letters.
    MDFe.procMDFe.chMDFe = SomenteDigitos(MDFe.infMDFe.ID);
    // The fraction is part of a day: 0.51 of 24 hours is 12:14:24.
    MDFe.procMDFe.dhRecbto = EncodeDate(2024, 5, 31) + 0.51;
    MDFe.procMDFe.nProt = "935240000012345";
    MDFe.procMDFe.digVal = MDFe.Signature.DigestValue;
    MDFe.procMDFe.cStat = 100;
    MDFe.procMDFe.xMotivo = "Autorizado o uso do MDF-e";
    const std::string Processado = Escreve(MDFe);
    EXPECT_TRUE(Processado.starts_with("<mdfeProc versao=\"3.00\""));
    EXPECT_TRUE(Processado.ends_with("</protMDFe></mdfeProc>"));
    EXPECT_EQ(ValidaMDFe(Processado, "procMDFe_v3.00.xsd"), "") << Processado;
  }
}

TEST(MDFeW, RodoviarioGrupoAGrupo) {
  FusoDosEstados Fuso;
  TMDFe MDFe;
  Rodoviario(MDFe);
  const std::string Xml = Escreve(MDFe);
  // Each fragment is one unbroken slice of the XML, so it fixes the order and adjacency of the
  // tags as well as their values. The two vouchers show the payer's tag following the kind of
  // document, CPFPg for a CPF and CNPJPg for a CNPJ. Other fragments fix formats, such as an
  // instalment number padded to 001 and coordinates with six decimals. The QR code fragment stops
  // where the key begins.
  for (const char* Trecho : {
           "<infModal versaoModal=\"3.00\"><rodo><infANTT><RNTRC>12345678</RNTRC>",
           "<disp><CNPJForn>11222333000181</CNPJForn><CPFPg>11144477735</CPFPg>"
           "<nCompra>998877</nCompra><vValePed>45.90</vValePed><tpValePed>01</tpValePed></disp>",
           "<disp><CNPJForn>11222333000181</CNPJForn><CNPJPg>12345678000195</CNPJPg>"
           "<vValePed>12.00</vValePed><tpValePed>01</tpValePed></disp><categCombVeic>07</"
           "categCombVeic>"
           "</valePed>",
           "<infContrato><NroContrato>CT-2024-1</NroContrato>"
           "<vContratoGlobal>50000.00</vContratoGlobal></infContrato>",
           "<vContrato>1000.00</vContrato><indAltoDesemp>1</indAltoDesemp><indPag>0</indPag>"
           "<infBanc><PIX>motorista@exemplo.com.br</PIX></infBanc>",
           "<vContrato>2000.00</vContrato><indPag>1</indPag><vAdiant>500.00</vAdiant>"
           "<indAntecipaAdiant>1</indAntecipaAdiant><infPrazo><nParcela>001</nParcela>"
           "<dVenc>2024-07-10</dVenc><vParcela>750.00</vParcela></infPrazo>",
           "<tpAntecip>1</tpAntecip><infBanc><CNPJIPEF>11222333000181</CNPJIPEF></infBanc>",
           "<infBanc><codBanco>001</codBanco><codAgencia>1234</codAgencia></infBanc>",
           "<prop><CPF>11144477735</CPF><RNTRC>87654321</RNTRC><xNome>Dono do Cavalo</xNome>"
           "<IE>ISENTO</IE><UF>SP</UF><tpProp>1</tpProp></prop>",
           "<IE>123456789012</IE>",
           "<codAgPorto>AG1</codAgPorto><lacRodo><nLacre>R-1</nLacre></lacRodo></rodo>",
           "<tpTransp>1</tpTransp>",
           "<indCanalVerde>1</indCanalVerde></ide>",
           "<infLotacao><infLocalCarrega><latitude>-23.550520</latitude>"
           "<longitude>-46.633308</longitude></infLocalCarrega><infLocalDescarrega>"
           "<CEP>80010000</CEP></infLocalDescarrega></infLotacao>",
           "<infResp><respSeg>2</respSeg><CNPJ>11222333000181</CNPJ></infResp>",
           "<nAver>AV-1</nAver><nAver>AV-2</nAver>",
           "<infCpl>Entrega &amp; retirada</infCpl>",
           "<infMDFeSupl><qrCodMDFe><![CDATA[https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=",
       }) {
    EXPECT_TRUE(Contem(Xml, Trecho)) << Trecho;
  }
  // A flag left at no is omitted rather than written as 0.
  EXPECT_FALSE(Contem(Xml, "<indCarregaPosterior>"));
  EXPECT_TRUE(Contem(Xml, "<infCIOT><CIOT>123456789012</CIOT><CPF>11144477735</CPF></infCIOT>"));
}

TEST(MDFeW, HashCsrtConfereComOpenssl) {
  const struct {
    const char* Csrt;
    const char* Chave;
  } Casos[] = {
      {"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "41180678393592000146580010000123451000123456"},
      {"Segredo-CSRT-7", "35240512345678000195580010000012341271828180"},
      {"0123456789abcdefghijklmnopqrstuvwxyzABCD", "00000000000000000000000000000000000000000000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Csrt);
    std::string Saida;
    // The CSRT and key travel as $0 and $1, so the shell does not interpret their content. printf
    // adds no newline that would change the hash, and -binary makes base64 encode the raw digest
    // instead of its hex text. The newline base64 ends with is trimmed before the comparison.
    ASSERT_EQ(ExecutaPrograma({"/bin/sh", "-c",
                               "printf '%s%s' \"$0\" \"$1\" | openssl dgst -sha1 -binary | base64",
                               C.Csrt, C.Chave},
                              &Saida),
              0);
    EXPECT_EQ(CalculaHashCsrt(C.Csrt, C.Chave), Utf8::Apara(Saida));

    FusoDosEstados Fuso;
    TMDFe MDFe;
    Rodoviario(MDFe);
    TMDFeW Escritor(MDFe);
    Escritor.IdCSRT = 7;
    Escritor.CSRT = C.Csrt;
    Escritor.GeraXml();
    // The hash in the document covers the key the writer computed for this manifest, not C.Chave,
    // so ChaveAcesso is read after GeraXml. The identifier 7 is padded to three digits.
    EXPECT_TRUE(Contem(Escritor.Gerador.ArquivoFormatoXML,
                       "<idCSRT>007</idCSRT><hashCSRT>" +
                           CalculaHashCsrt(C.Csrt, Escritor.ChaveAcesso()) + "</hashCSRT>"));
    // The CSRT itself must not appear in the document, only its hash.
    EXPECT_FALSE(Contem(Escritor.Gerador.ArquivoFormatoXML, C.Csrt));
  }
}

TEST(MDFeW, MunicipioDoEmitenteCompletadoPeloIbge) {
  // The municipality table is copied into a folder of its own, which is what PathArquivoMunicipios
  // receives. overwrite_existing lets the test run again over an earlier copy.
  const fs::path Pasta = CertificadosTeste().Pasta() / "ibge";
  fs::create_directories(Pasta);
  fs::copy_file(std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt",
                Pasta / "VEZuIBGE.txt", fs::copy_options::overwrite_existing);
  // A cMun of 0 or an empty name counts as not informed. Campinas with SP is looked up to give
  // 3509502, and 3304557 alone gives both Rio de Janeiro and RJ.
  const struct {
    const char* Nome;
    int32_t cMun;
    const char* xMun;
    const char* UF;
    const char* Esperado;
  } Casos[] = {
      {"código pelo nome", 0, "Campinas", "SP",
       "<cMun>3509502</cMun><xMun>Campinas</xMun><CEP>01001000</CEP><UF>SP</UF>"},
      {"nome pelo código", 3304557, "", "",
       "<cMun>3304557</cMun><xMun>Rio de Janeiro</xMun><CEP>01001000</CEP><UF>RJ</UF>"},
  };
  FusoDosEstados Fuso;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe MDFe;
    Rodoviario(MDFe);
    MDFe.emit.enderEmit.cMun = C.cMun;
    MDFe.emit.enderEmit.xMun = C.xMun;
    MDFe.emit.enderEmit.UF = C.UF;
    TMDFeW Escritor(MDFe);
    Escritor.Opcoes.NormatizarMunicipios = true;
    Escritor.Opcoes.PathArquivoMunicipios = Pasta.string();
    Escritor.GeraXml();
    EXPECT_TRUE(Contem(Escritor.Gerador.ArquivoFormatoXML, C.Esperado))
        << Escritor.Gerador.ArquivoFormatoXML;
    // The completion reaches only the XML. The manifest keeps the values it was given, including
    // the 0 code or the empty name.
    EXPECT_EQ(MDFe.emit.enderEmit.cMun, C.cMun);
    EXPECT_EQ(MDFe.emit.enderEmit.xMun, C.xMun);
    EXPECT_EQ(MDFe.emit.enderEmit.UF, C.UF);
  }
}

TEST(MDFeW, CodigoNumericoDaChave) {
  FusoDosEstados Fuso;
  TMDFe MDFe;
  Aereo(MDFe);
  // A zero code makes the writer draw one, and the placeholder Id is replaced by the real key.
  MDFe.ide.cMDF = 0;
  MDFe.infMDFe.ID = "qualquer";
  TMDFeW Escritor(MDFe);
  Escritor.GeraXml();
  const std::string Chave = Escritor.ChaveAcesso();
  ASSERT_EQ(Chave.size(), 44u);
  EXPECT_EQ(MDFe.infMDFe.ID, "MDFe" + Chave);
  EXPECT_NE(MDFe.ide.cMDF, 0);
  // The code starts at offset 35, after state (2), year and month (4), CNPJ (14), model (2),
  // series (3), number (9) and emission type (1). It takes eight places, so a smaller number must
  // be padded with zeros before comparing.
  EXPECT_EQ(PreencheComZerosAEsquerda(MDFe.ide.cMDF, 8), Chave.substr(35, 8));
  EXPECT_EQ(MDFe.ide.cDV, Chave.back() - '0');
  EXPECT_TRUE(
      Contem(Escritor.Gerador.ArquivoFormatoXML,
             "<cMDF>" + Chave.substr(35, 8) + "</cMDF><cDV>" + Chave.substr(43) + "</cDV>"));
  // The drawn code is stored in the manifest, so a second GeraXml finds it non-zero and keeps it.
  // Drawing again would give the same manifest a different access key.
  const int32_t Sorteado = MDFe.ide.cMDF;
  Escritor.GeraXml();
  EXPECT_EQ(MDFe.ide.cMDF, Sorteado);
}

// Cases on the XML text and on the alerts.
TEST(MDFeW, CasosDeBorda) {
  FusoDosEstados Fuso;
  const struct {
    const char* Nome;
    std::function<void(TMDFe&)> Preenche;
    std::vector<std::string> Presentes;
    std::vector<std::string> Ausentes;
    std::vector<std::string> Alertas;  // in order, each a part of its alert
  } Casos[] = {
      {"51 municípios de carregamento",
       [](TMDFe& M) {
         Aereo(M);
         // Aereo leaves one loading municipality, so fifty copies make 51, one over the limit.
         for (int I = 0; I < 50; ++I)
           M.ide.infMunCarrega.CriaItem() = M.ide.infMunCarrega.PegaItem(0);
       },
       {},
       {},
       {"ID:#020/infMunCarrega() - Número de ocorrências maior que o máximo permitido - Máximo "
        "50."}},
      {"quatro reboques",
       [](TMDFe& M) {
         Rodoviario(M);
         // Three copies added to the existing trailer make four, one over the limit of 3.
         for (int I = 0; I < 3; ++I) M.rodo.veicReboque.CriaItem() = M.rodo.veicReboque.PegaItem(0);
       },
       {},
       {},
       {"ID:#15/veicReboque() - Número de ocorrências maior que o máximo permitido - Máximo 3."}},
      {"prestador não escreve NF-e",
       [](TMDFe& M) {
         Aereo(M);
         // For this kind of issuer the writer puts out CT-e documents and passes over the NF-e in
         // the model without an alert. The own-cargo case below is the mirror image.
         M.infDoc.infMunDescarga.PegaItem(0).infNFe.CriaItem().chNFe = ChaveValida("55", 1);
       },
       {"<infCTe>"},
       {"<infNFe>", "<infMDFeTransp>"},
       {}},
      {"carga própria não escreve CT-e",
       [](TMDFe& M) {
         Rodoviario(M);
         M.infDoc.infMunDescarga.PegaItem(0).infCTe.CriaItem().chCTe = ChaveValida("57", 1);
       },
       {"<infNFe>"},
       {"<infCTe>"},
       {}},
      {"infANTT só pelo vale-pedágio",
       [](TMDFe& M) {
         Ferroviario(M);
         // Switching the modal on a rail manifest gives a road group holding only what is set
         // below, so the voucher alone has to bring infANTT into the XML. Rodoviario would fill
         // the other fields of that group too.
         M.ide.modal = mtRodoviario;
         M.rodo.veicTracao.placa = "ABC1D23";
         M.rodo.veicTracao.tara = 1;
         auto& Disp = M.rodo.infANTT.valePed.disp.CriaItem();
         Disp.CNPJForn = CnpjOutro;
         // A CPF placed in CNPJPg is written as CPFPg: the tag follows the document, not the
         // field's name.
         Disp.CNPJPg = CpfValido;
         Disp.vValePed = 1;
       },
       {"<rodo><infANTT><valePed><disp>", "<CPFPg>11144477735</CPFPg>"},
       {"<RNTRC>", "<CNPJPg>"},
       {}},
      {"infANTT vazio",
       [](TMDFe& M) {
         Ferroviario(M);
         M.ide.modal = mtRodoviario;
         M.rodo.veicTracao.placa = "ABC1D23";
         M.rodo.veicTracao.tara = 1;
         // This voucher goes into rodo.valePed, not rodo.infANTT.valePed. The 3.00 layout does not
         // write it from there, so neither group appears; the 1.00 layout does read this list, as
         // Leiaute100 shows.
         M.rodo.valePed.disp.CriaItem().CNPJForn = CnpjOutro;
       },
       {"<rodo><veicTracao>"},
       {"<infANTT>", "<valePed>"},
       {}},
      {"pagamento à vista sem prazo e dados bancários vazios",
       [](TMDFe& M) {
         Rodoviario(M);
         auto& Pag = M.rodo.infANTT.infPag.PegaItem(2);
         // Instalments belong to payment by term, so one added to a cash payment is left out
         // without an alert.
         Pag.infPrazo.CriaItem().vParcela = 10;
         // With no bank details left, infBanc is still written with two empty tags, and each of
         // them raises its own alert, in tag order.
         Pag.infBanc.codBanco.clear();
         Pag.infBanc.codAgencia.clear();
       },
       {"<infBanc><codBanco/><codAgencia/></infBanc>"},
       {"<vParcela>10.00</vParcela>"},
       {"ID:#/codBanco(Código do Banco) - Nenhum valor informado.",
        "ID:#/codAgencia(Código da Agência) - Nenhum valor informado."}},
      {"proprietário com IE vazia e reboque com só a UF",
       [](TMDFe& M) {
         Rodoviario(M);
         // An empty state registration does not remove its tag: with the rest of the owner
         // present, it is written as an empty IE between the name and the state.
         M.rodo.veicTracao.prop.IE.clear();
         Tprop& Prop = M.rodo.veicReboque.PegaItem(0).prop;
         Prop = Tprop{};
         Prop.UF = "PR";
       },
       {"<xNome>Dono do Cavalo</xNome><IE/><UF>SP</UF>"},
       {"Locadora de Reboques"},
       {}},
      {"lotação só com latitude",
       [](TMDFe& M) {
         Rodoviario(M);
         // One non-zero coordinate is enough for both to be written, so the longitude comes out as
         // 0.000000. A place with no postcode and no coordinates, like the unloading one, leaves
         // an empty group, and neither raises an alert.
         M.prodPred.infLocalCarrega = TinfLocal{0, -23.5, 0};
         M.prodPred.infLocalDescarrega = TinfLocal{};
       },
       {"<infLotacao><infLocalCarrega><latitude>-23.500000</latitude><longitude>0.000000"
        "</longitude></infLocalCarrega><infLocalDescarrega></infLocalDescarrega></infLotacao>"},
       {},
       {}},
      {"responsável técnico sem CSRT",
       [](TMDFe& M) {
         Rodoviario(M);
         // The two flags are the reverse of those in RodoviarioGrupoAGrupo, so each is seen both
         // written and omitted. This table builds its writer directly, without the CSRT that
         // Escreve sets, which is why the CSRT tags must be missing.
         M.ide.indCanalVerde = inNao;
         M.ide.indCarregaPosterior = inSim;
       },
       {"<infRespTec><CNPJ>11222333000181</CNPJ><xContato>Suporte</xContato>"
        "<email>suporte@exemplo.com.br</email><fone>1133334444</fone></infRespTec>",
        "<indCarregaPosterior>1</indCarregaPosterior></ide>"},
       {"<idCSRT>", "<hashCSRT>", "<indCanalVerde>"},
       {}},
      {"assinatura sem certificado não é escrita",
       [](TMDFe& M) {
         Aereo(M);
         // A digest and a signature value without a certificate do not count as a signature, so
         // the document closes right after infMDFe.
         M.Signature.DigestValue = "AAAA";
         M.Signature.SignatureValue = "BBBB";
       },
       {"</infMDFe></MDFe>"},
       {"<Signature", "<mdfeProc"},
       {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe MDFe;
    C.Preenche(MDFe);
    TMDFeW Escritor(MDFe);
    // GeraXml returns true exactly when it raised no alert, so the expected alert list also gives
    // the expected result.
    EXPECT_EQ(Escritor.GeraXml(), C.Alertas.empty());
    const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(Xml.starts_with("<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\">"));
    for (const auto& P : C.Presentes) EXPECT_TRUE(Contem(Xml, P)) << P << "\n" << Xml;
    for (const auto& A : C.Ausentes) EXPECT_FALSE(Contem(Xml, A)) << A;
    const auto& Lista = Escritor.Gerador.ListaDeAlertas;
    // This must be an ASSERT: the loop below indexes C.Alertas by the positions of Lista, which is
    // valid only when the sizes match.
    ASSERT_EQ(Lista.size(), C.Alertas.size()) << Junta(Lista);
    for (size_t I = 0; I < Lista.size(); ++I)
      EXPECT_TRUE(Contem(Lista[I], C.Alertas[I])) << Lista[I];
  }
  TMDFe Municipios;
  Aereo(Municipios);
  // Going over the limit raises an alert but drops nothing: the original municipality and the
  // fifty added here must all be in the XML.
  for (int I = 0; I < 50; ++I) Municipios.ide.infMunCarrega.CriaItem().cMunCarrega = 3550308;
  const std::string Xml = Escreve(Municipios);
  size_t Quantos = 0;
  for (size_t P = Xml.find("<infMunCarrega>"); P != std::string::npos;
       P = Xml.find("<infMunCarrega>", P + 1))
    ++Quantos;
  EXPECT_EQ(Quantos, 51u);
}

namespace {

// A 1.00 manifest as the layout writes it, around its modal and documents.
std::string Leiaute100(const std::string& Chave, const std::string& Modal,
                       const std::string& ModalXml, const std::string& Documentos,
                       const std::string& Totais) {
  // Two values are derived from the arguments: the issuer type is 1 when the documents start with
  // a CT-e and 2 otherwise, and cDV is the key's last character. The rest is fixed text that must
  // match what the fill helpers put in the model, so changing a shared value there means changing
  // it here.
  return "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe versao=\"1.00\" "
         "Id=\"MDFe" +
         Chave + "\"><ide><cUF>35</cUF><tpAmb>2</tpAmb><tpEmit>" +
         (Documentos.starts_with("<infCTe>") ? "1" : "2") +
         "</tpEmit><mod>58</mod><serie>1</serie><nMDF>1234</nMDF><cMDF>27182818</cMDF><cDV>" +
         Chave.substr(43) + "</cDV><modal>" + Modal +
         "</modal><dhEmi>2024-05-31T12:00:00</dhEmi><tpEmis>1</tpEmis><procEmi>0</procEmi>"
         "<verProc>Kovra 1.0</verProc><UFIni>SP</UFIni><UFFim>PR</UFFim><infMunCarrega>"
         "<cMunCarrega>3550308</cMunCarrega><xMunCarrega>Sao Paulo</xMunCarrega></infMunCarrega>"
         "</ide><emit><CNPJ>12345678000195</CNPJ><IE>111222333444</IE><xNome>Transportes Acao "
         "Ltda</xNome><enderEmit><xLgr>Rua das Flores</xLgr><nro>100</nro><xBairro>Centro"
         "</xBairro><cMun>3550308</cMun><xMun>Sao Paulo</xMun><CEP>01001000</CEP><UF>SP</UF>"
         "<fone>1133334444</fone></enderEmit></emit><infModal versaoModal=\"1.00\">" +
         ModalXml +
         "</infModal><infDoc><infMunDescarga><cMunDescarga>4106902</cMunDescarga>"
         "<xMunDescarga>Curitiba</xMunDescarga>" +
         Documentos + "</infMunDescarga></infDoc><tot>" + Totais +
         "<vCarga>15000.50</vCarga><cUnid>01</cUnid><qCarga>1234.5678</qCarga></tot>"
         "</infMDFe></MDFe>";
}

}  // namespace

TEST(MDFeW, Leiaute100) {
  FusoDosEstados Fuso;
  // These are the keys expected in the documents the fill helpers add, so their arguments must
  // stay in step with those helpers.
  const std::string ChaveNFe = ChaveValida("55", 78);
  const std::string ChaveCTe = ChaveValida("57", 56);
  const struct {
    const char* Nome;
    std::function<void(TMDFe&)> Preenche;
    std::string Modal;
    std::string ModalXml;
    std::string Documentos;
    std::string Totais;
  } Casos[] = {
      {"ferroviário sem pesos nem tipo do vagão", Ferroviario, "4",
       "<ferrov><trem><xPref>P123</xPref><dhTrem>2024-05-31T18:00:00</dhTrem><xOri>SPO</xOri>"
       "<xDest>CTB</xDest><qVag>1</qVag></trem><vag><serie>ABC</serie><nVag>1234567</nVag>"
       "<nSeq>1</nSeq><TU>58.000</TU></vag></ferrov>",
       "<infNFe><chNFe>" + ChaveNFe + "</chNFe></infNFe>", "<qNFe>1</qNFe>"},
      {"aquaviário só com a agência de navegação",
       [](TMDFe& M) {
         Aquaviario(M);
         M.aquav.CNPJAgeNav = CnpjOutro;
       },
       "3",
       "<aquav><CNPJAgeNav>11222333000181</CNPJAgeNav><tpEmb>01</tpEmb><cEmbar>EMB1</cEmbar>"
       "<xEmbar>Navio Azul</xEmbar><nViag>10</nViag><cPrtEmb>BRSSZ</cPrtEmb><cPrtDest>BRPNG"
       "</cPrtDest><infTermCarreg><cTermCarreg>T1</cTermCarreg><xTermCarreg>Terminal Santos"
       "</xTermCarreg></infTermCarreg><infTermDescarreg><cTermDescarreg>T2</cTermDescarreg>"
       "<xTermDescarreg>Terminal Paranagua</xTermDescarreg></infTermDescarreg><infEmbComb>"
       "<cEmbComb>C1</cEmbComb></infEmbComb><infUnidCargaVazia><idUnidCargaVazia>CV1"
       "</idUnidCargaVazia><tpUnidCargaVazia>3</tpUnidCargaVazia></infUnidCargaVazia></aquav>",
       "<infCTe><chCTe>" + ChaveCTe + "</chCTe></infCTe><infMDFeTransp><chMDFe>" +
           ChaveValida("58", 57) + "</chMDFe></infMDFeTransp>",
       "<qCTe>1</qCTe><qMDFe>1</qMDFe>"},
      {"rodoviário com RNTRC, CIOT e vale-pedágio no rodo",
       [](TMDFe& M) {
         Ferroviario(M);
         M.ide.modal = mtRodoviario;
         // Layout 1.00 takes the RNTRC from rodo itself and strips the hyphen, giving 12345678.
         // The different number put in infANTT below must not appear.
         M.rodo.RNTRC = "1234567-8";
         M.rodo.CIOT = "123456789012";
         M.rodo.infANTT.RNTRC = "99999999";
         M.rodo.veicTracao.placa = "ABC1D23";
         M.rodo.veicTracao.tara = 8000;
         auto& Disp = M.rodo.valePed.disp.CriaItem();
         Disp.CNPJForn = CnpjOutro;
         // Here a CPF stays under the CNPJPg tag, unlike 3.00, which switches to CPFPg. The
         // voucher's value and the road seal set below are not written in this layout.
         Disp.CNPJPg = CpfValido;
         Disp.nCompra = "55";
         Disp.vValePed = 9;
         M.rodo.lacRodo.CriaItem().nLacre = "R-1";
       },
       "1",
       "<rodo><RNTRC>12345678</RNTRC><CIOT>123456789012</CIOT><veicTracao><placa>ABC1D23"
       "</placa><tara>8000</tara><tpRod>00</tpRod><tpCar>00</tpCar></veicTracao><valePed><disp>"
       "<CNPJForn>11222333000181</CNPJForn><CNPJPg>11144477735</CNPJPg><nCompra>55</nCompra>"
       "</disp></valePed></rodo>",
       "<infNFe><chNFe>" + ChaveNFe + "</chNFe></infNFe>", "<qNFe>1</qNFe>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe MDFe;
    C.Preenche(MDFe);
    MDFe.infMDFe.Versao = 1.00;
    // The transporter type, green channel flag, insurance, main product and technical contact have
    // no place in the 1.00 output. They are filled so that the whole-document comparison fails if
    // any of them leaks in.
    MDFe.ide.tpTransp = ttrTAC;
    MDFe.ide.indCanalVerde = inSim;
    MDFe.seg.CriaItem().nApol = "AP";
    MDFe.prodPred.xProd = "Soja";
    MDFe.infRespTec.CNPJ = CnpjOutro;
    TMDFeW Escritor(MDFe);
    Escritor.GeraXml();
    // The writer derives its layout from the manifest's Versao during GeraXml; the test never sets
    // VersaoDF.
    EXPECT_EQ(Escritor.VersaoDF, ve100);
    EXPECT_EQ(Escritor.Gerador.ArquivoFormatoXML,
              Leiaute100(Escritor.ChaveAcesso(), C.Modal, C.ModalXml, C.Documentos, C.Totais));
  }
}

TEST(MDFeW, ProtocoloEscapadoDaXmlBemFormada) {
  FusoDosEstados Fuso;
  TMDFe MDFe;
  Aereo(MDFe);
  MDFe.procMDFe.nProt = "935240000012345";
  MDFe.procMDFe.verAplic = "SV&RS";
  MDFe.procMDFe.cStat = 100;
  MDFe.procMDFe.xMotivo = "Autorizado & <ok>";
  // A message alone brings in the infFisco group, where the code that was not set appears as 0.
  MDFe.procMDFe.xMsg = "Aviso";
  const std::string Xml = Escreve(MDFe);
  // Building the document parses the text, so an unescaped & or < in the protocol fields would
  // throw here.
  EXPECT_NO_THROW(TDocumentoXml{Xml});
  EXPECT_TRUE(Contem(Xml, "<verAplic>SV&amp;RS</verAplic>"));
  EXPECT_TRUE(Contem(Xml,
                     "<xMotivo>Autorizado &amp; &lt;ok&gt;</xMotivo></infProt><infFisco>"
                     "<cMsg>0</cMsg><xMsg>Aviso</xMsg></infFisco></protMDFe></mdfeProc>"));
}

// The 3.00 schema's CNPJ takes letters in its first twelve places: an
// alphanumeric CNPJ is written upper-cased without its literals, with no
// alert, and the manifest validates. The 1.00 schema takes digits only: the
// same CNPJ is written with an alert.
TEST(MDFeW, CnpjAlfanumerico) {
  FusoDosEstados Fuso;
  const struct {
    double Versao;
    bool Alerta;
  } Casos[] = {{3.00, false}, {1.00, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TMDFe MDFe;
    Rodoviario(MDFe);
    MDFe.infMDFe.Versao = C.Versao;
    // Lower case and punctuation are deliberate: removing the dots, slash and hyphen and raising
    // the letters gives the 14 characters 12ABC34501DE35.
    MDFe.autXML.CriaItem().CNPJCPF = "12.abc.345/01de-35";
    std::vector<std::string> Alertas;
    const std::string Xml = Escreve(MDFe, &Alertas, taNunca);
    EXPECT_TRUE(Contem(Xml, "<autXML><CNPJ>12ABC34501DE35</CNPJ></autXML>")) << Xml;
    EXPECT_EQ(Contem(Junta(Alertas), "CNPJ"), C.Alerta) << Junta(Alertas);
    // Only the 3.00 output is signed and checked against the schema.
    if (!C.Alerta) {
      EXPECT_EQ(ValidaMDFe(AssinaManifesto(Xml, MDFe.infMDFe.ID), "mdfe_v3.00.xsd"), "");
    }
  }
}

// The 3.00 schema's keys take letters in the issuer's CNPJ: the manifest's key
// keeps them, its check digit counting each character as its code minus 48,
// and so does a referenced key. The 1.00 schema's keys are digits only: the
// key takes the CNPJ's digits, no valid key, and the referenced key is written
// with an alert.
TEST(MDFeW, ChaveComCnpjAlfanumerico) {
  FusoDosEstados Fuso;
  // The letters enter the check digit as A=17, B=18, C=19, D=20 and E=21. With weights 2 to 9
  // repeating from the right, the first 43 places add up to 657, which leaves 8 when divided by
  // 11, and 11 - 8 gives the final 3. Casos keeps a pointer into this string, so it must outlive
  // the table.
  const std::string ChaveNFe = "35240512ABC34501DE35550010000000011000000013";
  // In the 1.00 row the issuer keeps only the nine digits 123450135, padded on the left with five
  // zeros to fill the key's 14 places. The referenced key loses its five letters without padding
  // and is written with 39 digits.
  const struct {
    double Versao;
    const char* Emitente;  // the key's places 7 to 20
    const char* ChaveNFe;  // as written
    bool Valida;
  } Casos[] = {{3.00, "12ABC34501DE35", ChaveNFe.c_str(), true},
               {1.00, "00000123450135", "352405123450135550010000000011000000013", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TMDFe MDFe;
    Rodoviario(MDFe);
    MDFe.infMDFe.Versao = C.Versao;
    MDFe.emit.CNPJCPF = "12.ABC.345/01DE-35";
    // The referenced key comes with spaces and lower-case letters, so the writer has to clean it
    // before writing it.
    MDFe.infDoc.infMunDescarga.PegaItem(0).infNFe.PegaItem(0).chNFe =
        "3524 0512 abc3 4501 de35 5500 1000 0000 0110 0000 0013";
    TMDFeW Escritor(MDFe);
    Escritor.GeraXml();
    const std::string Chave = Escritor.ChaveAcesso();
    EXPECT_EQ(Chave.substr(6, 14), C.Emitente);
    EXPECT_EQ(ValidaChaveAcesso(Chave), C.Valida) << Chave;
    // The Id and check digit in the manifest follow the computed key even when that key is not a
    // valid one.
    EXPECT_EQ(MDFe.infMDFe.ID, "MDFe" + Chave);
    EXPECT_EQ(MDFe.ide.cDV, Chave.back() - '0');
    const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(Contem(Xml, "<chNFe>" + std::string(C.ChaveNFe) + "</chNFe>")) << Xml;
    EXPECT_EQ(Contem(Junta(Escritor.Gerador.ListaDeAlertas), "chNFe"), !C.Valida)
        << Junta(Escritor.Gerador.ListaDeAlertas);
  }
}
