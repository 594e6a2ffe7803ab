// The code conversions of the provider base: each value-to-code and
// code-to-value pair reads its table, which a profile may replace; the
// descriptions are fixed.
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// Pairs the ordinals from 0 with consecutive numbers from Inicio, unpadded: Sequencia(4, 1) gives
// 0 as "1", 1 as "2", 2 as "3" and 3 as "4".
TTabelaCodigos Sequencia(int Quantidade, int Inicio) {
  TTabelaCodigos Tabela;
  for (int I = 0; I < Quantidade; ++I) Tabela.emplace_back(I, std::to_string(Inicio + I));
  return Tabela;
}

// The first member of each pair is the ordinal of an enumeration value, so reordering an
// enumeration silently shifts its codes. The order of pairs matters as well: Codifica takes the
// first pair with the value, Decodifica the last one with the code, and an unknown code yields the
// value of the first pair.
TTabelasConversao MontaTabelasPadrao() {
  TTabelasConversao T;
  // Returns a reference into T, so each assignment below fills the table in place.
  auto De = [&T](TTabelaConversao Qual) -> TTabelaCodigos& {
    return T[static_cast<size_t>(Qual)];
  };
  De(TTabelaConversao::tcSituacaoLoteRps) = Sequencia(4, 1);
  // An empty code also reads as "no".
  De(TTabelaConversao::tcSimNao) = {{0, "1"}, {1, "2"}, {1, ""}};
  De(TTabelaConversao::tcRegimeEspecialTributacao) = Sequencia(15, 0);
  // Value 0 would have the code "0"; clearing it makes 0 write an empty code and an empty code
  // read back as 0. The text "0" then matches no pair, while 1 to 14 keep their own numbers.
  De(TTabelaConversao::tcRegimeEspecialTributacao)[0].second.clear();
  // Value 3 stands for an empty code in both directions.
  De(TTabelaConversao::tcSituacaoTributaria) = {{0, "1"}, {1, "2"}, {2, "3"}, {3, ""}};
  // Values 1 and 3 both write an empty code, so the two can't be told apart when read back: an
  // empty code gives 3, the later pair.
  De(TTabelaConversao::tcResponsavelRetencao) = {{0, "1"}, {1, ""}, {2, "2"}, {3, ""}};
  De(TTabelaConversao::tcTipoPessoa) = Sequencia(5, 1);
  De(TTabelaConversao::tcExigibilidadeISS) = Sequencia(8, 1);
  // The last value is coded "0", which is why this isn't a Sequencia.
  De(TTabelaConversao::tcTipoRps) = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}};
  // Codes are compared without regard to case, so "TP" reads like "tp".
  De(TTabelaConversao::tcSituacaoTrib) = {{0, "tp"}, {1, "tt"}, {2, "is"}, {3, "im"}, {4, "nt"}};
  // The letters follow the enumeration's order, the same order as the texts in DescreveTributacao.
  De(TTabelaConversao::tcTributacao) = {{0, "C"}, {1, "E"}, {2, "F"}, {3, "K"}, {4, "N"},
                                        {5, "T"}, {6, "G"}, {7, "H"}, {8, "M"}};
  // Listed by code, not by value: value 5 writes "3" and code "6" reads as 4. Value 2 has no pair,
  // so Codifica gives an empty text for it.
  De(TTabelaConversao::tcTipoDeducao) = {{0, "1"}, {1, "2"}, {5, "3"}, {3, "4"},
                                         {6, "5"}, {4, "6"}, {7, "7"}};
  De(TTabelaConversao::tcTipoTributacaoRPS) = {{0, "T"}, {1, "F"}, {2, "A"}, {3, "B"}, {4, "M"},
                                               {5, "N"}, {6, "X"}, {7, "V"}, {8, "P"}};
  // The last two are crossed: value 4 writes "4" and value 3 writes "5".
  De(TTabelaConversao::tcCondicaoPagamento) = {{0, "1"}, {1, "2"}, {2, "3"}, {4, "4"}, {3, "5"}};
  return T;
}

// Texto points to string literals, which live as long as the program, so the table can be
// constexpr and owns nothing.
struct TDescricaoNatureza {
  TnfseNaturezaOperacao Valor;
  const char* Texto;
};

using enum TnfseNaturezaOperacao;
// Searched by value, so the order of rows is free. An enumeration value without a row is described
// by an empty text.
constexpr TDescricaoNatureza DescricoesNatureza[] = {
    {no1, "1 - Tributação no município"},
    {no2, "2 - Tributação fora do município"},
    {no3, "3 - Isenção"},
    {no4, "4 - Imune"},
    {no5, "5 - Exigibilidade susp. por decisão judicial"},
    {no6, "6 - Exigibilidade susp. por proced. adm."},
    {no51, "5.1 - Tributacao No Municipio com retenção de ISS"},
    {no52, "5.2 - Tributacao No Municipio sem retenção de ISS"},
    {no58, "5.8 - Não tributável"},
    {no59, "5.9 - Imposto recolhido pelo regime único de arrecadação"},
    {no61, "6.1 - Tributável dentro do município com retenção de ISS"},
    {no62, "6.2 - Tributável dentro do município sem retenção de ISS"},
    {no63, "6.3 - Tributável fora do município com retenção de ISS"},
    {no64, "6.4 - Tributável fora do município sem retenção de ISS"},
    {no68, "6.8 - Não tributável"},
    {no69, "6.9 - Imposto recolhido pelo regime único de arrecadação"},
    {no78, "7.8 - Não tributável"},
    {no79, "7.9 - Imposto recolhido pelo regime único de arrecadação"},
    {no101, "101 - ISS devido no município"},
    {no103, "103 - ISENTO"},
    {no106, "106 - ISS devido no município com retenção"},
    {no107, "107 - ISS devido no município sem retenção"},
    {no108, "108 - Imune"},
    {no110, "110 - ISS devido no município com substituição tributária"},
    {no111, "111 - Exigibilidade suspensa por decisão judicial"},
    {no112, "112 - Exigibilidade suspensa por processo administrativo"},
    {no113, "113 - Não incidência"},
    {no114, "104 - ISS devido para origem prestado outro Município"},
    {no115, "115 - Exportação de serviços"},
    {no121, "121 - ISS fixo"},
    {no201, "201 - ISS retido pelo tomador"},
    {no301, "301 - Operação isenta ou não tributável"},
    {no501, "501 - ISS devido no município (Simples Nacional)"},
    {no511, "511 - Prestação de serviço no município, iss mensal sem retenção na fonte"},
    {no512, "512 - Prestação de serviço no município, iss mensal com retenção na fonte"},
    {no515, "515 - Prestação de serviço no município, iss mensal, valor fixo"},
    {no521, "521 - Prestação de serviço fora do município, iss devido no município"},
    {no522, "522 - Prestação de serviço fora do município, iss retido pelo tomador"},
    {no539, "539 - Prestação de serviço fora do município, iss devido no local da prestação"},
    {no541, "541 - Prestação de serviço em outro município, Simples Nacional"},
    {no549, "549 - Prestação de serviço em outro município, isento ou não tributável"},
    {no601, "601 - Serviço tributado no município"},
    {no611, "611 - Serviço tributado no município, com retenção"},
    {no612, "612 - Serviço tributado no município, sem retenção"},
    {no613, "613 - Serviço tributado no município, substituição tributária"},
    {no615, "615 - Serviço tributado no município, valor fixo"},
    {no621, "621 - Serviço tributado fora do município, com retenção"},
    {no622, "622 - Serviço tributado fora do município, sem retenção"},
    {no701, "701 - Operação imune"},
    {no711, "711 - Operação isenta"},
    {no712, "712 - Operação não tributável"},
    {no901, "901 - Serviço não tributável"},
    {no902, "902 - Serviço com exigibilidade suspensa"},
    {no911, "911 - Serviço isento"},
    {no912, "912 - Serviço imune"},
    {no921, "921 - Serviço com benefício fiscal"},
    {no931, "931 - Serviço exportado"},
    {no951, "951 - ISS recolhido no regime de estimativa"},
    {no952, "952 - ISS recolhido por valor fixo"},
    {no971, "971 - Serviço prestado por profissional autônomo"},
    {no981, "981 - Serviço prestado por sociedade de profissionais"},
    {no991, "991 - Nota Fiscal de Serviços Avulsa (ISS pago antecipadamente pelo prestador)"},
};

// Picks the text by the value's ordinal, so the list must follow the enumeration's order without
// gaps. An ordinal beyond the list gives an empty text, and so does a negative one, which becomes
// a huge size_t.
template <class T>
std::string Texto(const std::initializer_list<const char*>& Textos, T Valor) {
  const size_t I = static_cast<size_t>(Valor);
  return I < Textos.size() ? Textos.begin()[I] : "";
}

}  // namespace

const TTabelasConversao& TabelasConversaoPadrao() {
  // Built on the first call and shared from then on; initialization of a local static is
  // thread-safe. It is handed out as const, so a profile's replacements have to be made on a copy.
  static const TTabelasConversao Tabelas = MontaTabelasPadrao();
  return Tabelas;
}

std::string TVEZuNFSeXProvider::Codifica(TTabelaConversao Tabela, int Valor) const {
  // The first pair wins, which lets a value have extra codes for reading only: in tcSimNao, value
  // 1 writes "2" although it is also paired with an empty code.
  for (const auto& [V, Codigo] : FTabelas[static_cast<size_t>(Tabela)])
    if (V == Valor) return Codigo;
  // A value without a pair looks the same to the caller as one whose code is empty.
  return {};
}

int TVEZuNFSeXProvider::Decodifica(TTabelaConversao Tabela, bool& Ok,
                                   const std::string& Codigo) const {
  const TTabelaCodigos& Codigos = FTabelas[static_cast<size_t>(Tabela)];
  Ok = false;
  // The answer for an unknown code is the first pair's value, or 0 for an empty table. With
  // tcSimNao the code "9" returns 0, the same as "1", so only Ok tells them apart.
  int Valor = Codigos.empty() ? 0 : Codigos.front().first;
  for (const auto& [V, C] : Codigos)
    if (Utf8::IguaisSemCaixa(C, Codigo)) {
      // The loop goes on after a match, so the last of several equal codes decides. In
      // tcResponsavelRetencao an empty code sets 1 first and then 3.
      Valor = V;
      Ok = true;
    }
  return Valor;
}

// Defines the Codifica and Decodifica methods of one type. The casts carry the enumeration's
// ordinal to and from the int in the table, so every value that has to be converted needs a pair
// there. Tabela is a macro parameter, replaced by the tc name even after the scope operator.
#define CONVERSAO(Nome, TValor, Tabela)                                              \
  std::string TVEZuNFSeXProvider::Codifica##Nome(TValor Valor) {                     \
    return Codifica(TTabelaConversao::Tabela, static_cast<int>(Valor));              \
  }                                                                                  \
  TValor TVEZuNFSeXProvider::Decodifica##Nome(bool& Ok, const std::string& Codigo) { \
    return static_cast<TValor>(Decodifica(TTabelaConversao::Tabela, Ok, Codigo));    \
  }
// Expands to CodificaSituacaoLoteRps and DecodificaSituacaoLoteRps. With the default table, value
// 0 writes "1" and the code "4" reads as value 3.
CONVERSAO(SituacaoLoteRps, TSituacaoLoteRps, tcSituacaoLoteRps)
CONVERSAO(SimNao, TnfseSimNao, tcSimNao)
CONVERSAO(RegimeEspecialTributacao, TnfseRegimeEspecialTributacao, tcRegimeEspecialTributacao)
CONVERSAO(SituacaoTributaria, TnfseSituacaoTributaria, tcSituacaoTributaria)
CONVERSAO(ResponsavelRetencao, TnfseResponsavelRetencao, tcResponsavelRetencao)
CONVERSAO(TipoPessoa, TTipoPessoa, tcTipoPessoa)
CONVERSAO(ExigibilidadeISS, TnfseExigibilidadeISS, tcExigibilidadeISS)
CONVERSAO(TipoRps, TTipoRps, tcTipoRps)
CONVERSAO(SituacaoTrib, TSituacaoTrib, tcSituacaoTrib)
CONVERSAO(Tributacao, TTributacao, tcTributacao)
CONVERSAO(TipoDeducao, TTipoDeducao, tcTipoDeducao)
CONVERSAO(TipoTributacaoRPS, TTipoTributacaoRPS, tcTipoTributacaoRPS)
CONVERSAO(CondicaoPagamento, TnfseCondicaoPagamento, tcCondicaoPagamento)
#undef CONVERSAO

std::string TVEZuNFSeXProvider::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  using M = TMensagemNFSe;
  // Keyed by the ordinals 0 to 3, which the default table codes as "1" to "4".
  return DescricaoSituacao(static_cast<int>(Valor), {{0, M::sitLoteNaoRecebido},
                                                     {1, M::sitLoteNaoProcessado},
                                                     {2, M::sitLoteProcessadoErro},
                                                     {3, M::sitLoteProcessadoSucesso}});
}

std::string TVEZuNFSeXProvider::DescreveSimNao(TnfseSimNao Valor) {
  // Position 0 is "Sim", in line with value 0 being coded "1".
  return Texto({"Sim", "Não"}, Valor);
}

std::string TVEZuNFSeXProvider::DescreveRegimeEspecialTributacao(
    TnfseRegimeEspecialTributacao Valor) {
  // Both the profile and its list are optional; the built-in texts serve when either is absent.
  if (FPerfil && FPerfil->DescricoesRegime) {
    for (const auto& [V, Descricao] : *FPerfil->DescricoesRegime)
      if (V == static_cast<int>(Valor)) return Descricao;
    // A profile's list replaces the built-in one as a whole: a value it omits gets an empty text,
    // not the default description.
    return {};
  }
  // The empty first text belongs to value 0, whose default code is empty too, so each later
  // position equals the number its text starts with.
  return Texto({"",
                "1 - Microempresa municipal",
                "2 - Estimativa",
                "3 - Sociedade de profissionais",
                "4 - Cooperativa",
                "5 - Microempresário Individual (MEI)",
                "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)",
                "7 - Lucro Real",
                "8 - Lucro Presumido",
                "9 - Simples Nacional",
                "10 - Imune",
                "11 - Empresa Individual de Resp. Limitada (EIRELI)",
                "12 - Empresa de Pequeno Porte (EPP)",
                "13 - Microempresário",
                "14 - Outros/Sem Vinculo"},
               Valor);
}

std::string TVEZuNFSeXProvider::DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) {
  // Value 3, the one with an empty code, lies past the list and gets an empty text.
  return Texto({"1 - Sim", "2 - Nao", "3 - Substituicao"}, Valor);
}

std::string TVEZuNFSeXProvider::DescreveResponsavelRetencao(TnfseResponsavelRetencao Valor) {
  // The order is the enumeration's, not that of the numbers in the texts: value 1 is "3 -
  // Prestador" and value 2 is "2 - Intermediário". Value 3 lies past the end and gives an empty
  // text.
  return Texto({"1 - Tomador", "3 - Prestador", "2 - Intermediário"}, Valor);
}

std::string TVEZuNFSeXProvider::DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) {
  // A search is needed because the numbers of these values have gaps, so ordinals don't match the
  // numbers in the texts.
  for (const TDescricaoNatureza& D : DescricoesNatureza)
    if (D.Valor == Valor) return D.Texto;
  return {};
}

std::string TVEZuNFSeXProvider::DescreveExigibilidadeISS(TnfseExigibilidadeISS Valor) {
  // Each number is the ordinal plus one, as in the default table: value 7 has the code "8" and the
  // text "8 - ISS Fixo".
  return Texto({"1 - Exigível", "2 - Não Incidência", "3 - Isenção", "4 - Exportação",
                "5 - Imunidade", "6 - Suspensa Decisao Judicial",
                "7 - Suspensa Processo Administrativo", "8 - ISS Fixo"},
               Valor);
}

std::string TVEZuNFSeXProvider::DescreveTributacao(TTributacao Valor) {
  // The leading letters repeat the default codes by position: value 6 is coded "G" and described
  // as "G - Tributável Fixo". A change in the order of the enumeration has to be made in both
  // places.
  return Texto({"C - Isenta de ISS", "E - Não Incidência no Município", "F - Imune",
                "K - Exigibilidade Susp.Dec.J/Proc.A", "N - Não Tributável", "T - Tributável",
                "G - Tributável Fixo", "H - Tributável S.N.",
                "M - Micro Empreendedor Individual(MEI)"},
               Valor);
}

}  // namespace NFSe
