/*
 * Checks how the ISSDSF provider writes an RPS as XML and how it reads an RPS or a returned note
 * back into TNFSe. The writing tests take a note from NovaNota, let GeraXml fill XmlRps and look
 * up single elements in the parsed text. The reading tests hand XML to LeXml and compare the
 * fields, including amounts that the reader derives. Tests driven by a table share the component C
 * across their rows, so each row clears the note list before adding its own note.
 * RpsEscritoVoltaIgual joins both directions by reading back what it has just written.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/providers/ISSDSF/ISSDSFLayout.h"
#include "nfse/tables/TextoXml.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TesteISSDSFLayout {

// Ends in a slash, so tests append a bare file name. The std::string around the macro lets + join
// the pieces even when the macro is a plain literal.
const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSDSF/";

// Adds the write-then-parse step and the element lookup that the writing tests repeat. GoogleTest
// builds a new fixture object for each TEST_F, but the rows of a table inside one test run on the
// same object.
class LayoutISSDSF : public AmbienteISSDSF {
protected:
  // The note's RPS as written, with the writer's alerts.
  TArvoreXml Escreve(TNotaFiscal& Nota) {
    // GeraXml leaves its text in XmlRps and its warnings in Alertas. Just the text is parsed and
    // returned, so a test that cares about warnings reads Nota.Alertas after this call.
    Nota.GeraXml();
    return TArvoreXml::Le(Nota.XmlRps);
  }
  // Gives the text of a direct child of the root and nothing about whether the element exists.
  // Tests where an absent element differs from an empty one fetch the TElementoXml and convert it
  // to bool instead.
  static std::string Filho(const TArvoreXml& Rps, const char* Nome) {
    return Rps.Raiz().Filho(Nome).Texto();
  }
};

// The signature text of the RPS and its SHA-1, as sha1sum gives it of the
// text's Windows-1252 bytes.
TEST_F(LayoutISSDSF, AssinaturaDoRps) {
  // The text is a run of fixed-width fields, so padding matters as much as content. It begins with
  // 123456 padded to eleven digits, the series padded with blanks to five columns, 42 padded to
  // twelve digits and the date as 20240502. The series differs between text and element: an empty
  // one is five blanks in the text but NF in the element, and Ç1 keeps its accent in the text,
  // where Ç counts as one column, but is written as C1.
  const struct {
    const char* Caso;
    const char* Serie;
    const char* SerieRPS;  // the element, without accents
    const char* Texto;
    const char* Resumo;
  } Casos[] = {
      {"serie vazia", "", "NF",
       "00000123456     00000000004220240502T NN000000000001200000000000000056"
       "062015010012345678000195",
       "386c3d0b1d60866dc5d569774ecd2093c69b01ff"},
      {"serie acentuada", "Ç1", "C1",
       "00000123456Ç1   00000000004220240502T NN000000000001200000000000000056"
       "062015010012345678000195",
       "ff137c0b7556152948142e40aae66d41cf0d2db7"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Without this the note of the previous row would stay in the list beside the new one.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.IdentificacaoRps.Serie = Caso.Serie;
    // The writer is built directly because the RPS carries just the hash in Assinatura, never the
    // text that was hashed. Checking both tells a wrong field apart from a wrong encoding: the
    // text can match while the hash differs.
    TNFSeW_ISSDSF Escritor(Nota.NFSe, &Provedor());
    EXPECT_EQ(Escritor.TextoAssinatura(), Caso.Texto);
    const TArvoreXml Rps = Escreve(Nota);
    EXPECT_EQ(Filho(Rps, "Assinatura"), Caso.Resumo);
    EXPECT_EQ(Filho(Rps, "SerieRPS"), Caso.SerieRPS);
  }
}

TEST_F(LayoutISSDSF, RpsIgualAoArquivoEscritoAMao) {
  TNotaFiscal& Nota = NovaNota();
  Nota.GeraXml();
  // Whole texts are compared, so element order and number formats count too. Whitespace between
  // tags is dropped from the fixture, which can then be laid out for reading; whitespace inside an
  // element still has to match.
  EXPECT_EQ(Nota.XmlRps, RemoveEspacosEntreTags(LeArquivo(Fixtures + "rps-42.xml")));
  // GeraXml also sets the identifier, the prefix Rps_ followed by the RPS number 42.
  EXPECT_EQ(Nota.NFSe.InfID.ID, "Rps_42");
  // The note from NovaNota raises no warning as it stands, so a warning in another test comes from
  // what that test changed.
  EXPECT_EQ(Nota.Alertas, "");
}

TEST_F(LayoutISSDSF, TelefoneDivididoEmDDDENumero) {
  // The number is the last eight digits and the area code is whatever precedes them. (19) 9
  // 8765-4321 reduces to 19987654321, whose last eight are 87654321, leaving 199. With exactly
  // eight digits nothing is left and the area code is empty.
  const struct {
    const char* Telefone;
    const char* DDD;
    const char* Numero;
  } Casos[] = {
      {"(19) 9 8765-4321", "199", "87654321"},  // 11 digits: three of area code
      {"(19) 3222-3333", "19", "32223333"},
      {"3222-3333", "", "32223333"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Telefone);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    // The same phone goes to provider and taker, so one row covers both pairs of elements.
    Nota.NFSe.Prestador.Contato.Telefone = Caso.Telefone;
    Nota.NFSe.Tomador.Contato.Telefone = Caso.Telefone;
    const TArvoreXml Rps = Escreve(Nota);
    EXPECT_EQ(Filho(Rps, "DDDPrestador"), Caso.DDD);
    EXPECT_EQ(Filho(Rps, "TelefonePrestador"), Caso.Numero);
    EXPECT_EQ(Filho(Rps, "DDDTomador"), Caso.DDD);
    EXPECT_EQ(Filho(Rps, "TelefoneTomador"), Caso.Numero);
  }
}

TEST_F(LayoutISSDSF, MotivoDeCancelamentoSoObrigatorioNoCancelado) {
  // A cancelled RPS without a reason still gets the element, empty, plus a warning that names it.
  // A normal RPS gets neither.
  const struct {
    TStatusRPS Status;
    bool Escrito;
    bool Alerta;
  } Casos[] = {{TStatusRPS::srCancelado, true, true}, {TStatusRPS::srNormal, false, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Status));
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.StatusRps = Caso.Status;
    const TArvoreXml Rps = Escreve(Nota);
    const TElementoXml Motivo = Rps.Raiz().Filho("MotCancelamento");
    EXPECT_EQ(static_cast<bool>(Motivo), Caso.Escrito);
    if (Motivo) {
      EXPECT_EQ(Motivo.Texto(), "");
    }
    // The warning is searched for by element name, so its wording may change without breaking this
    // test. The full text is printed on failure.
    EXPECT_EQ(Nota.Alertas.find("MotCancelamento") != std::string::npos, Caso.Alerta)
        << Nota.Alertas;
    EXPECT_EQ(Filho(Rps, "SituacaoRPS"), Caso.Escrito ? "C" : "N");
  }
}

TEST_F(LayoutISSDSF, CodigoServicoSoNaVersao101) {
  // The element depends on the layout version, which follows from the city. Where it is written,
  // the dot is removed and the leading zero kept: 01.07 becomes 0107.
  const struct {
    int Cidade;
    bool Escrito;
  } Casos[] = {{SaoLuis, true}, {Campinas, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Cidade);
    // The city has to be chosen before the note is written, since it decides which layout GeraXml
    // uses.
    Cidade(Caso.Cidade);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.ItemListaServico = "01.07";
    const TArvoreXml Rps = Escreve(Nota);
    const TElementoXml Codigo = Rps.Raiz().Filho("CodigoServico");
    // ASSERT ends the whole test, not just this row, so the remaining cities are not tried after a
    // mismatch here.
    ASSERT_EQ(static_cast<bool>(Codigo), Caso.Escrito);
    if (Codigo) {
      EXPECT_EQ(Codigo.Texto(), "0107");
    }
  }
}

TEST_F(LayoutISSDSF, OnzeItensTodosEscritosComUmAlerta) {
  TNotaFiscal& Nota = NovaNota();
  // Eleven is one more than the limit of ten. Going over the limit drops no item and stops no
  // writing; it just adds a warning. Tributavel is left unset, and the check below expects S for
  // it.
  for (int I = 1; I <= 11; ++I) {
    TItemServicoCollectionItem& Item = Nota.NFSe.Servico.ItemServico.AdicionaItem();
    Item.Descricao = "Item " + std::to_string(I);
    Item.Quantidade = 1;
    Item.ValorUnitario = I;
    Item.ValorTotal = I;
  }
  const TArvoreXml Rps = Escreve(Nota);
  const std::vector<TElementoXml> Itens = Rps.Raiz().Filho("Itens").Filhos("Item");
  ASSERT_EQ(Itens.size(), 11u);
  // Index 10 is the eleventh item, the first one past the limit.
  EXPECT_EQ(Itens[10].Filho("DiscriminacaoServico").Texto(), "Item 11");
  EXPECT_EQ(Itens[10].Filho("ValorTotal").Texto(), "11.00");
  EXPECT_EQ(Itens[10].Filho("Tributavel").Texto(), "S");
  const std::string Limite = "Número de ocorrências maior que o máximo permitido - Máximo 10";
  const size_t Posicao = Nota.Alertas.find(Limite);
  ASSERT_NE(Posicao, std::string::npos) << Nota.Alertas;
  // The search resumes one character after the first hit, so a warning repeated for a second item
  // would be found.
  EXPECT_EQ(Nota.Alertas.find(Limite, Posicao + 1), std::string::npos);
  // The first line break must also be the last character, which means that Alertas holds exactly
  // one line. On an empty text both sides would be npos and match, but the ASSERT_NE above has
  // already ruled that out.
  EXPECT_EQ(Nota.Alertas.find('\n'), Nota.Alertas.size() - 1) << Nota.Alertas;
}

TEST_F(LayoutISSDSF, MunicipiosComoCodigosTom) {
  // City codes of seven digits become four-digit TOM codes: 3509502 gives 6291 and 2111300 gives
  // 0921. They are compared as text because the leading zero must survive. When the taker has no
  // city code, CidadeTomador is left out altogether.
  const struct {
    const char* Tomador;
    const char* Prestacao;
    const char* CidadeTomador;  // null: not written
    const char* MunicipioPrestacao;
  } Casos[] = {
      {"3509502", "2111300", "6291", "0921"},
      {"", "3509502", nullptr, "6291"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Tomador);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.Tomador;
    Nota.NFSe.Servico.CodigoMunicipio = Caso.Prestacao;
    const TArvoreXml Rps = Escreve(Nota);
    // This local hides the Cidade function that CodigoServicoSoNaVersao101 calls, so the city
    // cannot be switched by that name further down in this loop body.
    const TElementoXml Cidade = Rps.Raiz().Filho("CidadeTomador");
    ASSERT_EQ(static_cast<bool>(Cidade), Caso.CidadeTomador != nullptr);
    if (Cidade) {
      EXPECT_EQ(Cidade.Texto(), Caso.CidadeTomador);
    }
    EXPECT_EQ(Filho(Rps, "MunicipioPrestacao"), Caso.MunicipioPrestacao);
  }
}

TEST_F(LayoutISSDSF, DescricaoComQuebraEEComercial) {
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.OutrasInformacoes = "Primeira & linha\r\nSegunda";
  Nota.GeraXml();
  // The line break becomes a br mark before the text is escaped, so the mark's own angle brackets
  // appear as entities. The ampersand is escaped once, not twice.
  EXPECT_NE(Nota.XmlRps.find("<DescricaoRPS>Primeira &amp; linha&lt;br &gt;Segunda</DescricaoRPS>"),
            std::string::npos)
      << Nota.XmlRps;
  // A plain XML parse undoes just the escaping and still shows the br mark. Turning it back into a
  // line break is the work of LeXml, as RpsEscritoVoltaIgual shows.
  EXPECT_EQ(Filho(TArvoreXml::Le(Nota.XmlRps), "DescricaoRPS"), "Primeira & linha<br >Segunda");
}

// Reader.

TEST_F(LayoutISSDSF, NotaRetornadaLidaCampoACampo) {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  Nota.NFSe.Prestador.Endereco.CodigoMunicipio = "3509502";
  // Starts at zero, so the 7.5 expected below has to come from reading the note.
  Nota.NFSe.Servico.Valores.ValorIss = 0;
  ASSERT_TRUE(Nota.LeXml(LeArquivo(Fixtures + "nota.xml")));
  // A returned note is kept in XmlNFSe. For an RPS that text stays empty, which the last two tests
  // check.
  EXPECT_FALSE(Nota.XmlNFSe().empty());
  const TNFSe& N = Nota.NFSe;
  EXPECT_EQ(N.Numero, "1234");
  EXPECT_EQ(N.NumeroLote, "77");
  EXPECT_EQ(N.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(N.DataEmissaoRps, EncodeDate(2024, 5, 2));
  // In this format nn stands for minutes, since mm is the month.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", N.DataEmissao), "2024-05-03 10:20:30");
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 5, 2));
  EXPECT_EQ(N.StatusRps, TStatusRPS::srCancelado);
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora Lida");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "654321");
  EXPECT_EQ(N.Prestador.Contato.Telefone, "01932223333");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "NF");
  // A note read back has the bare RPS number as identifier, whereas GeraXml sets Rps_42.
  EXPECT_EQ(N.InfID.ID, "42");
  EXPECT_EQ(N.SeriePrestacao, "99");
  const TDadosTomador& T = N.Tomador;
  EXPECT_EQ(T.RazaoSocial, "Tomadora Lida");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "998877");
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678000195");
  EXPECT_EQ(T.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(T.Endereco.Endereco, "Um");
  EXPECT_EQ(T.Endereco.Numero, "10");
  EXPECT_EQ(T.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(T.Endereco.TipoBairro, "Bairro");
  EXPECT_EQ(T.Endereco.Bairro, "Centro");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "3509502");
  EXPECT_EQ(T.Endereco.xMunicipio, "Campinas");
  EXPECT_EQ(T.Endereco.UF, "SP");
  EXPECT_EQ(T.Endereco.CEP, "13010000");
  EXPECT_EQ(T.Contato.Telefone, "01934445555");
  EXPECT_EQ(T.Contato.Email, "tomadora@teste.com.br");
  EXPECT_EQ(N.TipoRecolhimento, "R");
  const TDadosServico& S = N.Servico;
  EXPECT_EQ(S.CodigoCnae, "620150100");
  EXPECT_EQ(S.CodigoTributacaoMunicipio, "620150100");
  EXPECT_EQ(S.CodigoMunicipio, "3509502");
  EXPECT_EQ(S.Operacao, TOperacaoIssDsf::oidA);
  EXPECT_EQ(S.Tributacao, TTributacao::tbTributavel);
  EXPECT_EQ(N.DeducaoMateriais, TnfseSimNao::snNao);
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(N.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_EQ(N.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  const TValores& V = S.Valores;
  EXPECT_DOUBLE_EQ(V.Aliquota, 5);
  EXPECT_DOUBLE_EQ(V.ValorPis, 1);
  EXPECT_DOUBLE_EQ(V.ValorCsll, 5);
  EXPECT_DOUBLE_EQ(V.AliquotaPis, 0.65);
  EXPECT_DOUBLE_EQ(V.AliquotaInss, 11);
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 15);
  EXPECT_EQ(N.OutrasInformacoes, "Linha um\r\nLinha dois");
  EXPECT_EQ(N.MotivoCancelamento, "Erro de digitacao");
  EXPECT_EQ(N.Intermediario.Identificacao.CpfCnpj, "11222333000181");
  EXPECT_EQ(N.Link, "https://nfse.teste/nota?n=1234&c=AB12CD34");
  ASSERT_EQ(S.Deducao.Count(), 1u);
  const TDeducaoCollectionItem& D = S.Deducao.PegaItem(0);
  EXPECT_EQ(D.DeducaoPor, TDeducaoPor::dpValor);
  // Compared through its number, so inserting a value earlier in the enumeration would break this
  // check.
  EXPECT_EQ(static_cast<int>(D.TipoDeducao), 2);
  EXPECT_EQ(D.CpfCnpjReferencia, "11222333000181");
  EXPECT_EQ(D.NumeroNFReferencia, "555");
  EXPECT_DOUBLE_EQ(D.ValorTotalReferencia, 300);
  EXPECT_DOUBLE_EQ(D.ValorDeduzir, 20);
  ASSERT_EQ(S.ItemServico.Count(), 2u);
  EXPECT_EQ(S.ItemServico.PegaItem(0).Descricao, "Consultoria");
  EXPECT_DOUBLE_EQ(S.ItemServico.PegaItem(0).Quantidade, 2);
  EXPECT_EQ(S.ItemServico.PegaItem(0).Tributavel, TnfseSimNao::snSim);
  EXPECT_EQ(S.ItemServico.PegaItem(1).Tributavel, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(V.ValorDeducoes, 20);
  // The amounts depend on each other. The tax is 5% of the full 150, giving 7.5, not 5% of the
  // base. The base is 150 less the deduction of 20, giving 130. The net amount is 150 less 15 of
  // federal withholdings, 7.5 of withheld tax and the deduction of 20, giving 107.5.
  EXPECT_DOUBLE_EQ(V.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(V.ValorIss, 7.5);
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, 7.5);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 107.5);
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 130);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 150);
}

// A returned note of the given elements.
std::string NotaCom(const std::string& Elementos) {
  return "<Nota><NumeroNota>9</NumeroNota><CodigoAtividade>620150100</CodigoAtividade>" +
         Elementos + "</Nota>";
}

TEST_F(LayoutISSDSF, TributacaoEOperacaoDaNotaRetornada) {
  // Three fields follow from the codes. In these rows H marks the Simples option, M gives the
  // individual micro-entrepreneur regime, and K, C and F give no5, no3 and no4. The row with 0921,
  // a city other than the provider's 3509502 (6291), is the one that expects no2.
  const struct {
    const char* Operacao;
    const char* Tributacao;
    const char* MunicipioPrestacao;
    TnfseNaturezaOperacao Natureza;
    TnfseSimNao Simples;
    TnfseRegimeEspecialTributacao Regime;
  } Casos[] = {
      {"C", "K", "6291", TnfseNaturezaOperacao::no5, TnfseSimNao::snNao,
       TnfseRegimeEspecialTributacao::retNenhum},
      {"A", "H", "6291", TnfseNaturezaOperacao::no1, TnfseSimNao::snSim,
       TnfseRegimeEspecialTributacao::retNenhum},
      {"B", "M", "0921", TnfseNaturezaOperacao::no2, TnfseSimNao::snNao,
       TnfseRegimeEspecialTributacao::retMicroempresarioIndividual},
      {"C", "C", "6291", TnfseNaturezaOperacao::no3, TnfseSimNao::snNao,
       TnfseRegimeEspecialTributacao::retNenhum},
      {"C", "F", "6291", TnfseNaturezaOperacao::no4, TnfseSimNao::snNao,
       TnfseRegimeEspecialTributacao::retNenhum},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Operacao) + Caso.Tributacao);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    Nota.NFSe.Prestador.Endereco.CodigoMunicipio = "3509502";
    // No row expects no0, so a reader that left the field untouched would fail every row.
    Nota.NFSe.NaturezaOperacao = TnfseNaturezaOperacao::no0;
    Nota.LeXml(NotaCom(std::string("<Operacao>") + Caso.Operacao + "</Operacao><Tributacao>" +
                       Caso.Tributacao + "</Tributacao><MunicipioPrestacao>" +
                       Caso.MunicipioPrestacao + "</MunicipioPrestacao>"));
    EXPECT_EQ(Nota.NFSe.NaturezaOperacao, Caso.Natureza);
    EXPECT_EQ(Nota.NFSe.OptanteSimplesNacional, Caso.Simples);
    EXPECT_EQ(Nota.NFSe.RegimeEspecialTributacao, Caso.Regime);
    // Operation B alone turns on the deduction of materials; the rows with A and C expect it off.
    EXPECT_EQ(Nota.NFSe.DeducaoMateriais,
              *Caso.Operacao == 'B' ? TnfseSimNao::snSim : TnfseSimNao::snNao);
  }
}

TEST_F(LayoutISSDSF, ValoresDerivadosEItens) {
  // With services of 200 and a rate of 5, the tax is 10, and it counts as withheld for R but not
  // for A. Items replace the earlier service amount with their sum, 100 + 50 = 150 instead of 999.
  // An empty Itens leaves 999 in place rather than summing to zero.
  const struct {
    const char* Caso;
    const char* Elementos;
    double ServicosAntes, Servicos, Iss, IssRetido;
  } Casos[] = {
      {"retido sem ISS", "<TipoRecolhimento>R</TipoRecolhimento><AliquotaAtividade>5</AliquotaAtividade>",
       200, 200, 10, 10},
      {"nao retido", "<TipoRecolhimento>A</TipoRecolhimento><AliquotaAtividade>5</AliquotaAtividade>",
       200, 200, 10, 0},
      {"itens somados",
       "<AliquotaAtividade>0</AliquotaAtividade><Itens><Item><ValorTotal>100.00</ValorTotal></Item>"
       "<Item><ValorTotal>50.00</ValorTotal></Item></Itens>",
       999, 150, 0, 0},
      {"itens vazios", "<AliquotaAtividade>0</AliquotaAtividade><Itens/>", 999, 999, 0, 0},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    // Set before LeXml because these XML pieces carry no service total. The reader has to start
    // from this value or replace it with the sum of the items.
    Nota.NFSe.Servico.Valores.ValorServicos = Caso.ServicosAntes;
    Nota.LeXml(NotaCom(Caso.Elementos));
    const TValores& V = Nota.NFSe.Servico.Valores;
    EXPECT_DOUBLE_EQ(V.ValorServicos, Caso.Servicos);
    EXPECT_DOUBLE_EQ(V.ValorIss, Caso.Iss);
    EXPECT_DOUBLE_EQ(V.ValorIssRetido, Caso.IssRetido);
  }
}

TEST_F(LayoutISSDSF, RpsEscritoVoltaIgual) {
  TNotaFiscal& Original = NovaNota();
  TNFSe& O = Original.NFSe;
  O.IdentificacaoRps.Serie = "A1";
  // The time of day is included to show that it survives the trip. Dates are compared exactly, so
  // the milliseconds are zero.
  O.DataEmissaoRps = EncodeDate(2024, 5, 2) + EncodeTime(13, 45, 10, 0);
  O.RpsSubstituido.Numero = "41";
  O.RpsSubstituido.Serie = "A1";
  O.SeriePrestacao = "10";
  O.Tomador.Endereco.TipoLogradouro = "Rua";
  O.Tomador.Endereco.Complemento = "Sala 2";
  O.Tomador.Endereco.TipoBairro = "Bairro";
  O.Tomador.IdentificacaoTomador.DocEstrangeiro = "X1";
  O.Tomador.Endereco.CEP = "13010000";
  O.Tomador.Endereco.UF = "SP";
  // Written as area code 19 and number 32223333, then joined again when read.
  O.Tomador.Contato.Telefone = "1932223333";
  O.Prestador.Contato.Telefone = "1934445555";
  O.Tomador.IdentificacaoTomador.CpfCnpj = "12345678000195";
  O.ConstrucaoCivil.Endereco.CodigoMunicipio = "7788";
  O.ConstrucaoCivil.CodigoObra = "12";
  O.Servico.Operacao = TOperacaoIssDsf::oidC;
  O.Servico.Tributacao = TTributacao::tbImune;
  O.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  O.Servico.Valores.ValorPis = 1.5;
  O.Servico.Valores.AliquotaCofins = 3;
  O.OutrasInformacoes = "Linha um\r\nLinha dois";
  O.StatusRps = TStatusRPS::srCancelado;
  O.MotivoCancelamento = "Erro";
  O.Intermediario.Identificacao.CpfCnpj = "11222333000181";
  TDeducaoCollectionItem& D = O.Servico.Deducao.AdicionaItem();
  // Deducts by percentage with figures that agree: 10% of 300 is 30.
  D.DeducaoPor = TDeducaoPor::dpPercentual;
  D.TipoDeducao = static_cast<TTipoDeducao>(1);
  D.CpfCnpjReferencia = "11222333000181";
  D.NumeroNFReferencia = "555";
  D.ValorTotalReferencia = 300;
  D.PercentualDeduzir = 10;
  D.ValorDeduzir = 30;
  TItemServicoCollectionItem& I = O.Servico.ItemServico.AdicionaItem();
  I.Descricao = "Consultoria";
  I.Quantidade = 2;
  I.ValorUnitario = 6.28;
  // Agrees with the other two fields, 2 times 6.28.
  I.ValorTotal = 12.56;
  I.Tributavel = TnfseSimNao::snNao;
  Original.GeraXml();

  TNotaFiscal& Lida = C->NotasFiscais().AdicionaNota();
  Lida.LeXml(Original.XmlRps);
  // LeXml keeps the text it was given, and as it is an RPS it lands in XmlRps, not in XmlNFSe.
  EXPECT_EQ(Lida.XmlRps, Original.XmlRps);
  EXPECT_TRUE(Lida.XmlNFSe().empty());
  const TNFSe& L = Lida.NFSe;
  EXPECT_EQ(L.Prestador.RazaoSocial, O.Prestador.RazaoSocial);
  EXPECT_EQ(L.Prestador.IdentificacaoPrestador.InscricaoMunicipal,
            O.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  EXPECT_EQ(L.Prestador.Contato.Telefone, O.Prestador.Contato.Telefone);
  EXPECT_EQ(L.IdentificacaoRps.Numero, O.IdentificacaoRps.Numero);
  EXPECT_EQ(L.IdentificacaoRps.Serie, O.IdentificacaoRps.Serie);
  EXPECT_EQ(L.DataEmissaoRps, O.DataEmissaoRps);
  EXPECT_EQ(L.StatusRps, O.StatusRps);
  EXPECT_EQ(L.RpsSubstituido.Numero, O.RpsSubstituido.Numero);
  EXPECT_EQ(L.RpsSubstituido.Serie, O.RpsSubstituido.Serie);
  // Never set on the original. The reader fills it from the number of the replaced RPS, 41.
  EXPECT_EQ(L.NfseSubstituida, "41");
  EXPECT_EQ(L.SeriePrestacao, O.SeriePrestacao);
  const TDadosTomador& LT = L.Tomador;
  const TDadosTomador& OT = O.Tomador;
  EXPECT_EQ(LT.IdentificacaoTomador.InscricaoMunicipal, OT.IdentificacaoTomador.InscricaoMunicipal);
  EXPECT_EQ(LT.IdentificacaoTomador.CpfCnpj, OT.IdentificacaoTomador.CpfCnpj);
  EXPECT_EQ(LT.IdentificacaoTomador.DocEstrangeiro, OT.IdentificacaoTomador.DocEstrangeiro);
  EXPECT_EQ(LT.RazaoSocial, OT.RazaoSocial);
  EXPECT_EQ(LT.Endereco.TipoLogradouro, OT.Endereco.TipoLogradouro);
  EXPECT_EQ(LT.Endereco.Endereco, OT.Endereco.Endereco);
  EXPECT_EQ(LT.Endereco.Numero, OT.Endereco.Numero);
  EXPECT_EQ(LT.Endereco.Complemento, OT.Endereco.Complemento);
  EXPECT_EQ(LT.Endereco.TipoBairro, OT.Endereco.TipoBairro);
  EXPECT_EQ(LT.Endereco.Bairro, OT.Endereco.Bairro);
  EXPECT_EQ(LT.Endereco.CodigoMunicipio, OT.Endereco.CodigoMunicipio);
  EXPECT_EQ(LT.Endereco.xMunicipio, OT.Endereco.xMunicipio);
  EXPECT_EQ(LT.Endereco.UF, OT.Endereco.UF);
  EXPECT_EQ(LT.Endereco.CEP, OT.Endereco.CEP);
  EXPECT_EQ(LT.Contato.Email, OT.Contato.Email);
  EXPECT_EQ(LT.Contato.Telefone, OT.Contato.Telefone);
  EXPECT_EQ(L.ConstrucaoCivil.Endereco.CodigoMunicipio, O.ConstrucaoCivil.Endereco.CodigoMunicipio);
  EXPECT_EQ(L.ConstrucaoCivil.CodigoObra, O.ConstrucaoCivil.CodigoObra);
  EXPECT_EQ(L.Servico.CodigoCnae, O.Servico.CodigoCnae);
  EXPECT_EQ(L.Servico.CodigoMunicipio, O.Servico.CodigoMunicipio);
  EXPECT_EQ(L.Servico.Operacao, O.Servico.Operacao);
  EXPECT_EQ(L.Servico.Tributacao, O.Servico.Tributacao);
  // Also not set on the original; it results from IssRetido being stRetencao, which is read back
  // from it below.
  EXPECT_EQ(L.TipoRecolhimento, "R");
  const TValores& LV = L.Servico.Valores;
  const TValores& OV = O.Servico.Valores;
  EXPECT_EQ(LV.IssRetido, OV.IssRetido);
  EXPECT_DOUBLE_EQ(LV.Aliquota, OV.Aliquota);
  EXPECT_DOUBLE_EQ(LV.ValorPis, OV.ValorPis);
  EXPECT_DOUBLE_EQ(LV.AliquotaCofins, OV.AliquotaCofins);
  EXPECT_EQ(L.OutrasInformacoes, O.OutrasInformacoes);
  EXPECT_EQ(L.MotivoCancelamento, O.MotivoCancelamento);
  EXPECT_EQ(L.Intermediario.Identificacao.CpfCnpj, O.Intermediario.Identificacao.CpfCnpj);
  ASSERT_EQ(L.Servico.Deducao.Count(), 1u);
  const TDeducaoCollectionItem& LD = L.Servico.Deducao.PegaItem(0);
  EXPECT_EQ(LD.DeducaoPor, D.DeducaoPor);
  EXPECT_EQ(LD.TipoDeducao, D.TipoDeducao);
  EXPECT_EQ(LD.CpfCnpjReferencia, D.CpfCnpjReferencia);
  EXPECT_EQ(LD.NumeroNFReferencia, D.NumeroNFReferencia);
  EXPECT_DOUBLE_EQ(LD.ValorTotalReferencia, D.ValorTotalReferencia);
  EXPECT_DOUBLE_EQ(LD.PercentualDeduzir, D.PercentualDeduzir);
  EXPECT_DOUBLE_EQ(LD.ValorDeduzir, D.ValorDeduzir);
  ASSERT_EQ(L.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& LI = L.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(LI.Descricao, I.Descricao);
  EXPECT_DOUBLE_EQ(LI.Quantidade, I.Quantidade);
  EXPECT_DOUBLE_EQ(LI.ValorUnitario, I.ValorUnitario);
  EXPECT_DOUBLE_EQ(LI.ValorTotal, I.ValorTotal);
  EXPECT_EQ(LI.Tributavel, I.Tributavel);
}

TEST_F(LayoutISSDSF, RpsQueCitaNumeroNotaContinuaRps) {
  TNotaFiscal& Original = NovaNota();
  // The description mentions the names of elements that belong to returned notes. Telling an RPS
  // from a note by searching for those words anywhere in the text would misread this one.
  Original.NFSe.OutrasInformacoes = "Substitui a NumeroNota 10 e a NumeroNFe 11";
  Original.GeraXml();
  TNotaFiscal& Lida = C->NotasFiscais().AdicionaNota();
  Lida.LeXml(Original.XmlRps);
  EXPECT_FALSE(Lida.XmlRps.empty());
  EXPECT_TRUE(Lida.XmlNFSe().empty());
  // Both fields are checked to show that the content was really read as an RPS, not just filed
  // under the right text.
  EXPECT_EQ(Lida.NFSe.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(Lida.NFSe.Tomador.RazaoSocial, "Tomadora Teste");
}

}  // namespace TesteISSDSFLayout
}  // namespace
