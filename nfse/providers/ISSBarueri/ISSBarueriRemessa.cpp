/*
 * Builds an RPS remittance as fixed-width text records instead of an XML tree. GeraXml resets the
 * writer's state, then appends to TextoSaida a header, one detail record, up to four retention
 * records and a footer. The Gera methods share that list, and their order matters because the
 * footer counts what is already in it. A cancelled RPS takes the same path but changes the
 * remittance number and fills the cancellation block of the detail. Columns have no separators, so
 * changing one width shifts everything after it.
 */
#include "nfse/providers/ISSBarueri/ISSBarueriLayout.h"

#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/Relogio.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"

namespace NFSe {

namespace {

std::string Alfa(const std::string& Texto, size_t Largura) {
  return CompletaDireita(Texto, Largura, ' ');
}

std::string Numerico(const std::string& Texto, size_t Largura) {
  return CompletaEsquerda(Texto, Largura, '0');
}

// In whole cents, rounded half away from zero, right-aligned with zeros.
std::string Centavos(double Valor, size_t Largura) {
  // Dropping the decimal point turns the two-place text into cents: 123.45 becomes "12345", and at
  // width 15 "000000000012345".
  return Numerico(SomenteDigitos(FormataDecimalXml(Valor, 2, '.')), Largura);
}

}  // namespace

bool TNFSeW_ISSBarueri::GeraXml() {
  ConfiguraParametros();
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TextoSaida.clear();
  QuebraSaida = "\r\n";
  // The fallback is stored in the note itself, so it remains there after generation and the header
  // finds it filled.
  if (NFSe.IdentificacaoRemessa.empty()) NFSe.IdentificacaoRemessa = NFSe.IdentificacaoRps.Numero;
  GeraRegistroCabecalho();
  GeraRegistroDetalhe();
  GeraRegistrosRetencao();
  GeraRegistroRodape();
  return true;
}

// Shared by the detail and the footer, so both records carry the same total.
double TNFSeW_ISSBarueri::TotalRetencoes() const {
  const TValores& V = NFSe.Servico.Valores;
  return V.ValorIr + V.ValorPis + V.ValorCofins + V.ValorCsll;
}

void TNFSeW_ISSBarueri::GeraRegistroCabecalho() {
  // The timestamp gives eight date digits and three of milliseconds, exactly the 11 columns of the
  // field.
  const std::string Remessa = NFSe.StatusRps == TStatusRPS::srCancelado
                                  ? FormatDateTime("yyyymmddzzz", Agora())
                                  : NFSe.IdentificacaoRemessa;
  TextoSaida.push_back("1" + Alfa(NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal, 7) +
                       "PMB002" + Numerico(Remessa, 11));
}

void TNFSeW_ISSBarueri::GeraRegistroDetalhe() {
  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  const TEndereco& E = T.Endereco;
  const TDadosServico& S = N.Servico;
  const bool Cancelado = N.StatusRps == TStatusRPS::srCancelado;

  // The block is 202 columns wide either way: 2 + 7 + 5 + 8 + 180 when cancelled, all spaces
  // otherwise. Both branches must keep the same width.
  std::string Cancelamento(202, ' ');
  if (Cancelado)
    Cancelamento = Alfa(N.CodigoCancelamento, 2) + Alfa(N.Numero, 7) + Alfa(N.SeriePrestacao, 5) +
                   Alfa(N.DataEmissao > 0 ? FormatDateTime("yyyymmdd", N.DataEmissao) : "", 8) +
                   Alfa(N.MotivoCancelamento, 180);
  // One item, or none, is one service; with more the first item's whole quantity.
  std::string Quantidade = "1";
  // The cast drops the fraction, so 2.9 is sent as "000002".
  if (S.ItemServico.Count() >= 2)
    Quantidade = std::to_string(static_cast<long long>(S.ItemServico.PegaItem(0).Quantidade));
  const std::string Endereco = Alfa(E.Endereco, 75) + Alfa(E.Numero, 9) + Alfa(E.Complemento, 30) +
                               Alfa(E.Bairro, 40) + Alfa(E.xMunicipio, 40) + Alfa(E.UF, 2) +
                               Alfa(E.CEP, 8);
  const std::string& Documento = T.IdentificacaoTomador.CpfCnpj;
  // The length alone selects the document kind below: 11 characters give "1" and 14 give "2". An
  // empty document changes the preceding presence flag to "1" and leaves 14 spaces.
  const size_t TamanhoDocumento = Utf8::Tamanho(Documento);

  TextoSaida.push_back(
      "2" + Alfa("RPS", 5) + Alfa(N.IdentificacaoRps.Serie, 4) + std::string(5, ' ') + "000" +
      Numerico(N.IdentificacaoRps.Numero, 7) + FormatDateTime("yyyymmdd", N.DataEmissaoRps) +
      FormatDateTime("hhnnss", N.DataEmissaoRps) + (Cancelado ? "C" : "E") + Cancelamento +
      Alfa(S.CodigoTributacaoMunicipio, 9) +
      (T.IdentificacaoTomador.Tipo >= TTipoPessoa::tpPJforaMunicipio ? "2" : "1") +
      (S.PrestadoEmViasPublicas ? "1" : "2") + Endereco + Numerico(Quantidade, 6) +
      Centavos(S.Valores.ValorServicos, 15) + std::string(5, ' ') + Centavos(TotalRetencoes(), 15) +
      (TamanhoDocumento >= 11 ? "2" : "1") + std::string(3, ' ') + "2" +
      (TamanhoDocumento > 11 ? "2" : "1") + CompletaEsquerda(Documento, 14, ' ') +
      Alfa(T.RazaoSocial, 60) + Endereco + Alfa(T.Contato.Email, 152) + std::string(36, ' ') +
      Alfa(S.Discriminacao, 1000));
}

void TNFSeW_ISSBarueri::GeraRegistrosRetencao() {
  const TValores& V = NFSe.Servico.Valores;
  const struct {
    const char* Codigo;
    TnfseSimNao Retido;
    double Valor;
  } Impostos[] = {{"01", V.RetidoIr, V.ValorIr},
                  {"02", V.RetidoPis, V.ValorPis},
                  {"03", V.RetidoCofins, V.ValorCofins},
                  {"04", V.RetidoCsll, V.ValorCsll}};
  for (const auto& Imposto : Impostos)
    if (Imposto.Retido == TnfseSimNao::snSim && Imposto.Valor > 0)
      TextoSaida.push_back(std::string("3") + Imposto.Codigo + Centavos(Imposto.Valor, 15));
}

void TNFSeW_ISSBarueri::GeraRegistroRodape() {
  // The extra one is the footer itself: header, detail and two retentions make 4, so 5 is written.
  const size_t Registros = TextoSaida.size() + 1;
  TextoSaida.push_back("9" + Alfa(std::to_string(Registros), 7) +
                       Centavos(NFSe.Servico.Valores.ValorServicos, 15) +
                       Centavos(TotalRetencoes(), 15));
}

}  // namespace NFSe
