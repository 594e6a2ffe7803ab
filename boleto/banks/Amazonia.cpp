#include "boleto/banks/Amazonia.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutAmazonia{
    .Numero = 3,
    .Digito = 5,
    .Nome = "Banco da Amazônia",
    .TamanhoAgencia = 3,
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 16,
    .CodigosMoraAceitos = "123",
    .Cria = CriaLayout<TVEZuBancoAmazonia>,
};

namespace {

// The nosso número of the carteira with 20 characters, filled on the right.
bool CarteiraLonga(const std::string& Carteira) { return Carteira == "001"; }

}  // namespace

int TVEZuBancoAmazonia::CalculaTamanhoMaximoNossoNumero(const std::string& Carteira,
                                                        const std::string&, const std::string&) {
  const std::string& Convenio = Cedente().Convenio;
  if (Convenio.empty())
    throw EVEZuException("Banco da Amazonia requer que o número do convênio seja informado.");
  if (CarteiraLonga(Carteira)) return 20;
  return Utf8::Tamanho(Utf8::Apara(Convenio)) <= 4 ? 16 : 10;
}

std::string TVEZuBancoAmazonia::FormataNossoNumeroAmazonia(const TVEZuTitulo& Titulo) {
  const int Tamanho =
      CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(), Cedente().Convenio);
  return CarteiraLonga(Titulo.Carteira()) ? PreencheDireita(Titulo.NossoNumero(), Tamanho)
                                          : PreencheEsquerda(Titulo.NossoNumero(), Tamanho);
}

int TVEZuBancoAmazonia::CalculaRestoNossoNumeroAmazonia(const TVEZuTitulo& Titulo) {
  const std::string Digitos = SoDigitos(Titulo.NossoNumero());
  const std::string Texto = CarteiraLonga(Titulo.Carteira())
                                ? PreencheDireita(Digitos, TamanhoMaximoNossoNum)
                                : PreencheEsquerda(Digitos, TamanhoMaximoNossoNum);
  static constexpr int Pesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int Soma = 0;
  for (size_t I = 0; I < std::size(Pesos) && I < Texto.size(); ++I)
    if (Texto[I] >= '0' && Texto[I] <= '9') Soma += (Texto[I] - '0') * Pesos[I];
  return Soma % 11;
}

std::string TVEZuBancoAmazonia::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const int Resto = CalculaRestoNossoNumeroAmazonia(Titulo);
  if (Resto == 0) return "0";
  if (Resto == 1) return "X";
  return std::to_string(11 - Resto);
}

std::string TVEZuBancoAmazonia::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Digitos = SoDigitos(Titulo.NossoNumero());
  const std::string CampoLivre =
      CarteiraLonga(Titulo.Carteira())
          ? C.Agencia() + C.AgenciaDigito +
                Digitos.substr(Digitos.size() > 7 ? Digitos.size() - 7 : 0) +
                FormatDateTime("ddmmyy", Titulo.Vencimento()) + Zeros(8)
          : PreencheEsquerda(SoDigitos(C.Agencia()), TamanhoAgencia) +
                PreencheEsquerda(SoDigitos(C.AgenciaDigito), 1) +
                PreencheEsquerda(SoDigitos(C.Convenio), 4) +
                PreencheEsquerda(Digitos, TamanhoMaximoNossoNum) + "8";
  const std::string Codigo = PreencheEsquerda(std::to_string(Numero), 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + CampoLivre;
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoAmazonia::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string NossoNumero = FormataNossoNumeroAmazonia(Titulo);
  if (Utf8::Tamanho(Cedente().Convenio) == 4 && !CarteiraLonga(Titulo.Carteira()))
    return NossoNumero + "." + CalculaDigitoNossoNumero(Titulo);
  return NossoNumero;
}

std::string TVEZuBancoAmazonia::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + " / " + std::to_string(NumeroOuZero(C.Conta())) +
         "-" + C.ContaDigito;
}
