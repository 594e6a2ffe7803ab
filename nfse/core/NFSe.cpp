/*
 * Resets a note for reuse and builds its public link. The constructor also goes through Limpa, so
 * new and reused notes share one set of defaults. MontaLink completes a copy of its parameters
 * from the note, picks a template and replaces the placeholders in it, leaving both note and
 * parameters unchanged.
 */
#include "nfse/core/NFSe.h"

#include <cmath>

#include "fiscal/core/Formatacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace NFSe {

namespace {

void Troca(std::string& Texto, std::string_view De, std::string_view Para) {
  // The search resumes after the inserted text, so a replacement that contains De cannot loop. De
  // must not be empty.
  for (size_t Pos = Texto.find(De); Pos != std::string::npos;
       Pos = Texto.find(De, Pos + Para.size()))
    Texto.replace(Pos, De.size(), Para);
}

std::string SoLetrasEDigitos(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) R += C;
  return R;
}

// The system's number text: "," as the decimal mark, no thousands mark.
std::string TextoDoValor(double Valor) {
  std::string Texto = FloatToTextoPonto(Valor);
  for (char& C : Texto)
    if (C == '.') C = ',';
  return Texto;
}

}  // namespace

void TNFSe::Limpa() {
  SituacaoNfse = TStatusNFSe::snNormal;
  NomeArq.clear();
  IdentificacaoRps.Tipo = TTipoRps::trRPS;
  DataEmissao = 0;
  NaturezaOperacao = TnfseNaturezaOperacao::no1;
  RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  OptanteSimplesNacional = TnfseSimNao::snNao;
  OptanteMEISimei = TnfseSimNao::snNao;
  LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;
  IncentivadorCultural = TnfseSimNao::snNao;
  StatusRps = TStatusRPS::srNormal;
  RpsSubstituido = TIdentificacaoRps();
  // Of Servico only these two lists are emptied; its amounts, codes and Imposto list stay as they
  // were.
  Servico.ItemServico.Clear();
  Servico.Deducao.Clear();
  FQuartos->Clear();
  CondicaoPagamento.Parcelas.Clear();
  Numero.clear();
  CodigoVerificacao.clear();
  Competencia = 0;
  NfseSubstituida.clear();
  OutrasInformacoes.clear();
  InformacoesComplementares.clear();
  ValorCredito = 0;
  NfseCancelamento.DataHora = 0;
  NfseSubstituidora.clear();
  TipoEmissao = TTipoEmissao::teNormalNFSe;
  EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
  ModeloNFSe.clear();
  Canhoto = TnfseCanhoto::tcNenhum;
  FDespesa->Clear();
  Femail->Clear();
  FGenericos->Clear();
  verAplic.clear();
  OptanteSN = TOptanteSN::osnNaoOptante;
  RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
}

std::string TNFSe::MontaLink(const TLinkNFSeParam* Param) const {
  if (!Param) return {};
  TLinkNFSeParam P = *Param;
  const auto Completa = [](std::string& Valor, const std::string& DaNota) {
    if (Valor.empty()) Valor = DaNota;
  };
  Completa(P.CodVerif, CodigoVerificacao);
  Completa(P.NumNFSe, Numero);
  Completa(P.ChaveAcesso, ChaveAcesso);
  // The default is the net amount of the note, not ValorServicos.
  if (P.ValorServico.empty()) P.ValorServico = TextoDoValor(Servico.Valores.ValorLiquidoNfse);
  Completa(P.Cnpj, Prestador.IdentificacaoPrestador.CpfCnpj);
  Completa(P.InscMun, Prestador.IdentificacaoPrestador.InscricaoMunicipal);

  // Any value other than 0 selects the homologation template.
  std::string Link = P.Ambiente != 0 ? P.HomLinkURL : P.ProLinkURL;
  const std::string Digitos = SoDigitos(P.Cnpj);
  // The closing percent sign is part of the marker, so this does not touch "%CodVerifSoAlfanum%".
  Troca(Link, "%CodVerif%", P.CodVerif);
  Troca(Link, "%CodVerifSoAlfanum%", SoLetrasEDigitos(P.CodVerif));
  Troca(Link, "%NumeroNFSe%", P.NumNFSe);
  Troca(Link, "%ChaveAcesso%", P.ChaveAcesso);
  Troca(Link, "%ValorServico%", P.ValorServico);
  Troca(Link, "%Cnpj%", P.Cnpj);
  Troca(Link, "%CnpjComMascara%", Digitos.empty() ? std::string() : FormataCnpjOuCpf(Digitos));
  Troca(Link, "%InscMunic%", P.InscMun);
  // Accents go first, because SoLetrasEDigitos drops non-ASCII bytes: "São Paulo" ends as
  // "saopaulo", not "sopaulo".
  Troca(Link, "%xMunicipio%", Utf8::Minusculas(SoLetrasEDigitos(Utf8::SemAcentos(P.xMunicipio))));

  // Only the emission date has a placeholder with a format of its own.
  const std::string_view Marca = "%DataEmissao:";
  const size_t Inicio = Link.find(Marca);
  if (Inicio == std::string::npos) return Link;
  const size_t Fim = Link.find('%', Inicio + Marca.size());
  if (Fim == std::string::npos) return Link;
  // For "%DataEmissao:YYYY-MM-DD%" the format is the text between the colon and the closing
  // percent sign, "YYYY-MM-DD". An unclosed marker has already returned the link with the marker
  // still in it.
  std::string Formato = Link.substr(Inicio + Marca.size(), Fim - Inicio - Marca.size());
  const std::string Marcador = Link.substr(Inicio, Fim - Inicio + 1);
  if (Formato.empty()) Formato = "DD/MM/YYYY";
  // Rounding down drops the time of day: 45000.75 is formatted as 45000.
  Troca(Link, Marcador, FormatDateTime(Formato, std::floor(DataEmissao)));
  return Link;
}

}  // namespace NFSe
