/*
 * Checks how an NFS-e or a DPS is read into a note: the fields filled, the totals worked out and
 * the kind of document recognised. Le passes the XML to the selected provider and returns the
 * kind; failures come out as exceptions whose messages are compared. Several tests alter a fixture
 * with Troca to isolate one element, and each reading goes into a fresh note. The last test writes
 * a note with the DPS writer, reads it back and compares it with an identical note built
 * separately, so it depends on writer and reader agreeing.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "platform/base/DataHora.h"
#include "platform/xml/DocumentoXml.h"
#include "tests/comum/EntidadesXml.h"
#include "tests/nfse/providers/PadraoNacionalTeste.h"

using namespace NFSe;

namespace {

// Adds the two helpers the tests share: one runs the reader, the other edits a fixture's text
// before it is read.
class Leitor : public PadraoNacionalTeste {
protected:
  // The kind the reader answered.
  TTipoXmlNFSe Le(const std::string& Xml, TNFSe& Nota) {
    std::string Lido;
    // Starts from a kind that no test here expects, so a reader that failed to set it would be
    // noticed. The text returned in Lido is not examined.
    TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlEvento;
    C->ProvedorSelecionado().LeXmlNota(Xml, Nota, Lido, Tipo);
    return Tipo;
  }
  // Replaces the first occurrence only. If De is absent the text comes back unchanged and without
  // warning, so De must match the fixture exactly or the test runs on the unaltered document.
  static std::string Troca(std::string Xml, const std::string& De, const std::string& Para) {
    const size_t P = Xml.find(De);
    if (P != std::string::npos) Xml.replace(P, De.size(), Para);
    return Xml;
  }
};

TEST_F(Leitor, NFSeDoFixture) {
  const std::string Xml = Fixture("nfse-completa.xml");
  // Validates the fixture first, so that a failure further down points to the reader and not to a
  // broken document.
  ASSERT_EQ(Valida(Xml, "NFSe_v1.00.xsd"), "");
  TNFSe N;
  EXPECT_EQ(Le(Xml, N), TTipoXmlNFSe::txmlNFSe);
  const std::string Chave = "35503082123456780001950000000000001712345678924050";
  // The values are copied out of the note once it has been read. NfseSubstituida is part of the
  // replaced note's key shown under OutrasInformacoes: its 24th to 36th characters, 8765432109871.
  // Line breaks in texts are expected as carriage return plus line feed. The foreign address of
  // the works and the provider's own are both checked, since reading one must not overwrite the
  // other.
  const struct {
    const char* Campo;
    std::string Lido, Esperado;
  } Casos[] = {
      {"Numero", N.Numero, "17"},
      {"CodigoVerificacao", N.CodigoVerificacao, Chave},
      {"infNFSe.ID", N.infNFSe.ID, Chave},
      {"RazaoSocial do emitente", N.Prestador.RazaoSocial, "Empresa Emitente Oficial Ltda"},
      {"CNPJ do emitente", N.Prestador.IdentificacaoPrestador.CpfCnpj, "12345678000195"},
      {"CAEPF do DPS", N.Prestador.IdentificacaoPrestador.CAEPF, "12345678901234"},
      {"município do emitente", N.Prestador.Endereco.xMunicipio, "São Paulo"},
      {"NfseSubstituida", N.NfseSubstituida, "8765432109871"},
      {"OutrasInformacoes", N.OutrasInformacoes,
       "Linha um\r\nlinha dois\r\nChave da NFSe Substituida: "
       "35503082123456780001959876543210987123456789000000"},
      {"Discriminacao", N.Servico.Discriminacao, "Primeira linha\r\nSegunda linha"},
      {"tomador", N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909"},
      {"município do tomador", N.Tomador.Endereco.xMunicipio + "/" + N.Tomador.Endereco.UF,
       "Rio de Janeiro/RJ"},
      {"obra: cidade", N.ConstrucaoCivil.Endereco.xMunicipio, "New York"},
      {"obra: CEP", N.ConstrucaoCivil.Endereco.CEP, "10001"},
      {"obra: logradouro", N.ConstrucaoCivil.Endereco.Endereco, "Fifth Avenue"},
      {"prestador continua na Paulista", N.Prestador.Endereco.Endereco, "Avenida Paulista"},
      {"local da prestação", N.Servico.MunicipioPrestacaoServico, "São Paulo/SP"},
      {"DataEmissao", FormatDateTime("yyyy-mm-dd hh:nn:ss", N.DataEmissao),
       "2024-05-02 10:11:12"},
      {"dhProc", FormatDateTime("yyyy-mm-dd hh:nn:ss", N.infNFSe.dhProc), "2024-05-02 10:15:00"},
  };
  // Inside the loop C is the table row and hides the fixture's component of the same name.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(C.Lido, C.Esperado);
  }
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.cNaoNIF, TMotivoNaoNif::mnnDispensado);
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, 12.34);
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 1000);
  // The withheld tax is subtracted from the total: 1000 - 12.34 = 987.66. The gross total on the
  // next line stays at 1000.
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 1000 - 12.34);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 1000);
}

// Without its own net value (vLiq) the note's is computed.
TEST_F(Leitor, RetencaoDoIss) {
  // Removing vLiq forces the reader to compute the net value, which it would otherwise take from
  // the note.
  const std::string Xml = Troca(Fixture("nfse-completa.xml"), "<vLiq>987.66</vLiq>", "");
  // Code 1 means nothing is withheld, so the retained amount is 0 and the net stays at 1000. Codes
  // 2 and 3 both count as retention and give 1000 - 12.34 = 987.66.
  const struct {
    const char* Codigo;
    TnfseSituacaoTributaria Situacao;
    double Retido, Liquido;
  } Casos[] = {
      {"1", TnfseSituacaoTributaria::stNormal, 0, 1000},
      {"2", TnfseSituacaoTributaria::stRetencao, 12.34, 987.66},
      {"3", TnfseSituacaoTributaria::stRetencao, 12.34, 987.66},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TNFSe N;
    // The fixture carries code 2, which is exchanged for the code of the row; the row for 2 puts
    // back the same text.
    Le(Troca(Xml, "<tpRetISSQN>2</tpRetISSQN>",
             std::string("<tpRetISSQN>") + C.Codigo + "</tpRetISSQN>"),
       N);
    EXPECT_EQ(N.Servico.Valores.IssRetido, C.Situacao);
    EXPECT_NEAR(N.Servico.Valores.ValorIssRetido, C.Retido, 1e-9);
    // A small tolerance is allowed because the net value results from a floating-point
    // subtraction.
    EXPECT_NEAR(N.Servico.Valores.ValorLiquidoNfse, C.Liquido, 1e-9);
  }
}

// The note's own net value is kept, whatever the retentions give.
TEST_F(Leitor, LiquidoDaPropriaNota) {
  TNFSe N;
  // 990.00 differs from the 987.66 that a computation would give, so the result shows which source
  // was used.
  Le(Troca(Fixture("nfse-completa.xml"), "<vLiq>987.66</vLiq>", "<vLiq>990.00</vLiq>"), N);
  EXPECT_DOUBLE_EQ(N.infNFSe.valores.ValorLiquidoNfse, 990);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 990);
}

// A DPS is known by its root, even when its texts mention an NFS-e; it gets
// no totals and no retained amount.
TEST_F(Leitor, DpsNaoRecebeTotais) {
  // The new description contains both NFSe and chNFSe, words that would mislead a reader searching
  // the text for the kind of document.
  const std::string Xml = Troca(Fixture("dps-completa.xml"), "Suporte técnico em informática",
                                "substitui a NFSe 12 de chNFSe");
  TNFSe N;
  EXPECT_EQ(Le(Xml, N), TTipoXmlNFSe::txmlRPS);
  // Also proves that the replacement took place, since Troca says nothing when its search text is
  // missing.
  EXPECT_EQ(N.Servico.Discriminacao, "substitui a NFSe 12 de chNFSe");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "42");
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 1000);
  // Zero although the service value is 1000: base, net and retained amounts are not derived for a
  // DPS.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.BaseCalculo, 0);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 0);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIssRetido, 0);
}

TEST_F(Leitor, TextoVazio) {
  TNFSe N;
  try {
    Le("", N);
    // FAIL leaves the test by returning, not by throwing, so the handler below does not mistake it
    // for the reader's exception.
    FAIL() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Arquivo xml não carregado.");
  }
}

// Any other well-formed document is refused, not read as an empty DPS.
TEST_F(Leitor, DocumentoQueNaoEhDpsNemNFSe) {
  // The right root is not enough. The last two rows have DPS or NFSe as root but lack infDPS or
  // infNFSe, and they are refused like a foreign document. The message ends with the root's name.
  const struct {
    const char *Xml, *Mensagem;
  } Casos[] = {
      {"<nota><numero>1</numero></nota>", "O arquivo não é uma DPS nem uma NFS-e: nota"},
      {"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe/></NFe>",
       "O arquivo não é uma DPS nem uma NFS-e: NFe"},
      {"<DPS versao=\"1.00\"><outro/></DPS>", "O arquivo não é uma DPS nem uma NFS-e: DPS"},
      {"<NFSe versao=\"1.00\"/>", "O arquivo não é uma DPS nem uma NFS-e: NFSe"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Xml);
    TNFSe N;
    try {
      Le(Caso.Xml, N);
      // ADD_FAILURE records the problem and goes on, so the remaining rows are still tried.
      ADD_FAILURE() << "lido sem erro";
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), Caso.Mensagem);
    }
  }
}

// A note that declares an entity is refused at once, with little memory,
// never read as a success.
TEST_F(Leitor, EntidadesRecusadas) {
  // The text before and after places the entity inside xLocEmi, a field the reader fills in, so
  // any expansion would show up in the note.
  const std::string Xml = EntidadesXml::Bomba(
      "NFSe", "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\"><infNFSe Id=\"NFS1\"><xLocEmi>",
      "</xLocEmi></infNFSe></NFSe>");
  TNFSe N;
  std::string Erro;
  // The exception is caught inside the measured function, so that the peak memory can still be
  // returned. Any type other than EXmlInvalido would escape and fail the test.
  const long long Pico = EntidadesXml::PicoLibXml([&] {
    try {
      Le(Xml, N);
    } catch (const EXmlInvalido& E) {
      Erro = E.what();
    }
  });
  // 10 << 20 is 10,485,760 bytes, or 10 MiB. Expanding the entities before refusing them would
  // push the peak up.
  EXPECT_LT(Pico, 10 << 20);
  EXPECT_EQ(Erro, "XML inválido: o documento declara entidades, que não são aceitas.");
  // Nothing of the refused document may remain in the note.
  EXPECT_EQ(N.infNFSe.xLocEmi, "");
}

// Every field the writer wrote reads back as it was.
TEST_F(Leitor, DpsEscritaVoltaIgual) {
  // Applied twice, once to the note being written and once to the one used for comparison, so both
  // hold the same values. It chooses values unlike the plain sample, including special characters
  // that must be escaped and then restored.
  const auto Ajusta = [](TNFSe& N) {
    N.tpEmit = TtpEmit::teTomador;
    N.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    N.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
    N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retCooperativa;
    N.Servico.Discriminacao = "Serviço & peças <x>";
    N.Servico.CodigoTributacaoMunicipio = "001";
    N.Servico.Valores.DescontoIncondicionado = 10;
    N.Servico.Valores.ValorDeducoes = 50;
    N.Servico.explRod.nEixos = 2;
    N.Servico.explRod.rodagem = TExplRodRodagem::erd2;
    N.Servico.explRod.categVeic = TExplRodCategoriaVeiculo::ecv01;
    N.Servico.explRod.sentido = "1";
    N.Servico.explRod.placa = "ABC1234";
    N.Servico.explRod.codAcessoPed = "1234567890";
    N.Servico.explRod.codContrato = "9876";
  };
  const std::string Xml = Escreve(Ajusta);
  ASSERT_EQ(Valida(Xml, "DPS_v1.00.xsd"), "");
  // Built separately from the note that was written, with the same filling and the same changes,
  // so it is not affected by anything the writer does to its own note.
  TNFSe Original;
  PreencheNotaCompleta(Original);
  Ajusta(Original);
  TNFSe N;
  EXPECT_EQ(Le(Xml, N), TTipoXmlNFSe::txmlRPS);
  const TDadosPrestador &P = N.Prestador, &PO = Original.Prestador;
  const TDadosTomador &T = N.Tomador, &TO = Original.Tomador;
  const TValores &V = N.Servico.Valores, &VO = Original.Servico.Valores;
  // Some rows join several fields to check them together: the plate row is ABC1234 + 1 +
  // 1234567890 + 9876. Rows with a literal pin the exact form read back, such as documents without
  // punctuation. Dates are compared as text down to the second, or to the day for Competencia,
  // which ignores any finer fraction.
  const struct {
    const char* Campo;
    std::string Lido, Esperado;
  } Textos[] = {
      {"Numero", N.IdentificacaoRps.Numero, Original.IdentificacaoRps.Numero},
      {"Serie", N.IdentificacaoRps.Serie, Original.IdentificacaoRps.Serie},
      {"verAplic", N.verAplic, Original.verAplic},
      {"prestador", P.IdentificacaoPrestador.CpfCnpj, "12345678000195"},
      {"IM", P.IdentificacaoPrestador.InscricaoMunicipal,
       PO.IdentificacaoPrestador.InscricaoMunicipal},
      {"xNome", P.RazaoSocial, PO.RazaoSocial},
      {"endereço do prestador", P.Endereco.Endereco + P.Endereco.Numero + P.Endereco.Bairro +
                                    P.Endereco.CEP + P.Endereco.CodigoMunicipio,
       PO.Endereco.Endereco + PO.Endereco.Numero + PO.Endereco.Bairro + PO.Endereco.CEP +
           PO.Endereco.CodigoMunicipio},
      {"contato", P.Contato.Telefone + P.Contato.Email, PO.Contato.Telefone + PO.Contato.Email},
      {"tomador", T.IdentificacaoTomador.CpfCnpj, "11222333000181"},
      {"tomador: nome", T.RazaoSocial, TO.RazaoSocial},
      {"tomador: endereço", T.Endereco.Endereco + T.Endereco.Numero + T.Endereco.Complemento +
                                T.Endereco.Bairro + T.Endereco.CEP + T.Endereco.CodigoMunicipio,
       TO.Endereco.Endereco + TO.Endereco.Numero + TO.Endereco.Complemento + TO.Endereco.Bairro +
           TO.Endereco.CEP + TO.Endereco.CodigoMunicipio},
      {"tomador: contato", T.Contato.Telefone + T.Contato.Email,
       TO.Contato.Telefone + TO.Contato.Email},
      {"cTribNac", N.Servico.ItemListaServico, "010701"},
      {"cTribMun", N.Servico.CodigoTributacaoMunicipio, "001"},
      {"Discriminacao", N.Servico.Discriminacao, "Serviço & peças <x>"},
      {"local", N.Servico.CodigoMunicipio, "3550308"},
      {"placa", N.Servico.explRod.placa + N.Servico.explRod.sentido +
                    N.Servico.explRod.codAcessoPed + N.Servico.explRod.codContrato,
       "ABC1234112345678909876"},
      {"DataEmissao", FormatDateTime("yyyy-mm-dd hh:nn:ss", N.DataEmissao),
       FormatDateTime("yyyy-mm-dd hh:nn:ss", Original.DataEmissao)},
      {"Competencia", FormatDateTime("yyyy-mm-dd", N.Competencia),
       FormatDateTime("yyyy-mm-dd", Original.Competencia)},
  };
  for (const auto& C : Textos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(C.Lido, C.Esperado);
  }
  // Amounts and rates are compared as numbers, since the document holds them as decimal text and
  // the way they were formatted is not at issue here.
  const struct {
    const char* Campo;
    double Lido, Esperado;
  } Valores[] = {
      {"vServ", V.ValorServicos, VO.ValorServicos},
      {"vDescIncond", V.DescontoIncondicionado, VO.DescontoIncondicionado},
      {"vDR", V.ValorDeducoes, VO.ValorDeducoes},
      {"pAliq", V.tribMun.pAliq, VO.tribMun.pAliq},
      {"vBCPisCofins", V.tribFed.vBCPisCofins, VO.tribFed.vBCPisCofins},
      {"pAliqPis", V.tribFed.pAliqPis, VO.tribFed.pAliqPis},
      {"pAliqCofins", V.tribFed.pAliqCofins, VO.tribFed.pAliqCofins},
      {"vPis", V.tribFed.vPis, VO.tribFed.vPis},
      {"vCofins", V.tribFed.vCofins, VO.tribFed.vCofins},
      {"vRetIRRF", V.tribFed.vRetIRRF, VO.tribFed.vRetIRRF},
      {"vTotTribFed", V.totTrib.vTotTribFed, VO.totTrib.vTotTribFed},
      {"vTotTribMun", V.totTrib.vTotTribMun, VO.totTrib.vTotTribMun},
  };
  for (const auto& C : Valores) {
    SCOPED_TRACE(C.Campo);
    EXPECT_DOUBLE_EQ(C.Lido, C.Esperado);
  }
  // Enumerations pass through codes in the XML, so these comparisons check that the writer's and
  // the reader's code tables agree in both directions.
  EXPECT_EQ(N.tpEmit, Original.tpEmit);
  EXPECT_EQ(N.OptanteSN, Original.OptanteSN);
  EXPECT_EQ(N.RegimeApuracaoSN, Original.RegimeApuracaoSN);
  EXPECT_EQ(N.RegimeEspecialTributacao, Original.RegimeEspecialTributacao);
  EXPECT_EQ(V.tribMun.tribISSQN, VO.tribMun.tribISSQN);
  EXPECT_EQ(V.tribMun.tpRetISSQN, VO.tribMun.tpRetISSQN);
  EXPECT_EQ(V.tribFed.CST, VO.tribFed.CST);
  EXPECT_EQ(V.tribFed.tpRetPisCofins, VO.tribFed.tpRetPisCofins);
  EXPECT_EQ(N.Servico.explRod.nEixos, 2);
  EXPECT_EQ(N.Servico.explRod.rodagem, TExplRodRodagem::erd2);
  EXPECT_EQ(N.Servico.explRod.categVeic, TExplRodCategoriaVeiculo::ecv01);
}

}  // namespace
