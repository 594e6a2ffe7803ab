#include "regras/financeiro/Boletos.h"

#include <cstdio>
#include <map>

#include "boleto/Boleto.h"

namespace RegrasBoletos {

TVEZuTipoCobranca ConverteBancoTipoCobranca(int CodigoBanco) {
  static const std::map<int, TVEZuTipoCobranca> Tipos{
      {1, cobBancoDoBrasil},  {4, cobBancoDoNordeste},   {8, cobSantander},    {33, cobSantander},
      {353, cobSantander},    {21, cobBanestes},         {41, cobBanrisul},    {70, cobBRB},
      {85, cobBancoCECRED},   {104, cobCaixaEconomica},  {237, cobBradesco},   {320, cobBicBanco},
      {341, cobItau},         {389, cobBancoMercantil},  {399, cobHSBC},       {422, cobSafraBradesco},
      {748, cobSicred},       {756, cobBancoob}};
  const auto Achado = Tipos.find(CodigoBanco);
  return Achado == Tipos.end() ? cobNenhum : Achado->second;
}

namespace {

// The code read as a whole number; -1 when it is not one.
long CodigoNumerico(const std::string& Carteira) {
  if (Carteira.empty() || Carteira.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stol(Carteira);
}

}  // namespace

std::string ConverteTipoCarteiraBoleto(TVEZuTipoCobranca Tipo, const std::string& Carteira) {
  const bool Um = CodigoNumerico(Carteira) == 1;
  if (Tipo == cobCaixaEconomica || Tipo == cobCaixaSicob) return Um ? "RG" : "SR";
  if (Tipo == cobHSBC) return Um ? "CSB" : "CNR";
  return Carteira;
}

std::string RemoveZerosEsquerda(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of('0');
  return Inicio == std::string::npos ? std::string() : Texto.substr(Inicio);
}

std::string MontaInstrucoesBoleto(const std::string& Texto, int DiasParaProtesto) {
  static const std::string Marca = "<<DiasParaProtesto>>";
  char Dias[16];
  std::snprintf(Dias, sizeof Dias, "%02d", DiasParaProtesto);
  std::string R = Texto;
  for (size_t P = R.find(Marca); P != std::string::npos; P = R.find(Marca, P + 2)) R.replace(P, Marca.size(), Dias);
  return R;
}

std::string MensagensBoleto(const std::vector<std::string>& Textos, int DiasParaProtesto) {
  std::string R;
  for (const std::string& T : Textos) {
    if (T.empty()) continue;
    R += (R.empty() ? "" : "\r") + MontaInstrucoesBoleto(T, DiasParaProtesto);
  }
  return R;
}

TValoresBoleto ValoresBoleto(Currency Valor, TDateTime Vencimento, const TConfiguracaoBoletos& C) {
  const auto Apos = [Vencimento](int Dias) { return Dias != 0 ? Vencimento + Dias : TDateTime(0); };
  return {.ValorDesconto = Currency::Percentual(C.PercDesconto, Valor, 2),
          .LimiteDesconto = Apos(C.DiasLimiteDesconto),
          .DataMulta = Apos(C.DiasMulta),
          .DataMora = Apos(C.DiasMora)};
}

Currency ValorMoraBoleto(Currency PercMora, Currency Valor, Currency Abatimento) {
  return Currency::Percentual(PercMora, Valor - Abatimento, 2);
}

std::string TextoEmailBoleto(const TEmailBoleto& E) {
  return "Segue em anexo boleto " + E.NossoNumero + " referente ao documento " + E.NumeroDocumento +
         " com vencimento em " + FormatDateTime("dd/mm/yyyy", E.Vencimento) + ".\r\r" +
         "Favor confirmar o recebimento deste email.\r\r" + "Atenciosamente,\r\r" + E.Empresa + "\r" + "Fone: " +
         E.Telefone + "\r" + E.Site;
}

std::string LimpaAgenciaConta(const std::string& Texto) {
  std::string R;
  for (char C : Texto)
    if (std::string_view("()-_,.").find(C) == std::string_view::npos) R += C;
  return R;
}

std::string CalculaDigitoNossoNumero(int CodigoBanco, const std::string& Agencia, const std::string& DigitoAgencia,
                                     const std::string& Conta, const std::string& DigitoConta,
                                     const std::string& Carteira, const std::string& NossoNumero,
                                     const std::string& CodigoCedente) {
  TVEZuBoleto Boleto;
  const TVEZuTipoCobranca Tipo = ConverteBancoTipoCobranca(CodigoBanco);
  Boleto.Banco.AtribuiTipoCobranca(Tipo);
  Boleto.Cedente.AtribuiAgencia(LimpaAgenciaConta(Agencia));
  Boleto.Cedente.AgenciaDigito = DigitoAgencia.empty() ? "0" : DigitoAgencia;
  Boleto.Cedente.AtribuiConta(LimpaAgenciaConta(Conta));
  Boleto.Cedente.ContaDigito = DigitoConta;
  Boleto.Cedente.CodigoCedente = CodigoCedente;
  Boleto.Cedente.Convenio = CodigoCedente;
  TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
  Titulo.AtribuiCarteira(ConverteTipoCarteiraBoleto(Tipo, Carteira));
  Titulo.AtribuiNossoNumero(NossoNumero);
  return Boleto.Banco.CalculaDigitoNossoNumero(Titulo);
}

}  // namespace RegrasBoletos
