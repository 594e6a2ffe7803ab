#include "boleto/banks/Banese.h"


#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/BRB.h"
#include "boleto/banks/RemessaBaneseBanestes.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr TComandoRemessa ComandosBanese[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtestoBaixa, 20},
    {toRemessaCancelarInstrucaoProtesto, 18},
    {toRemessaAlterarNumeroControle, 8},
    {toRemessaOutrasOcorrencias, 31},
};

// The account read as a number, eight digits.
std::string Conta8(const TVEZuCedente& C) { return ZerosEsquerda(NumeroOuZero(C.Conta()), 8); }

// The account's first 11 characters, their digits, zero-filled to 11.
std::string Conta11Banese(const TVEZuCedente& C) {
  return PreencheEsquerda(SoDigitos(Utf8::Copia(Utf8::Apara(C.Conta()), 0, 11)), 11);
}

}  // namespace

constinit const LayoutBanco LayoutBanese{
    .Numero = 47,
    .Digito = 7,
    .Nome = "Banese",
    .TamanhoAgencia = 2,
    .TamanhoCarteira = 2,
    .TamanhoConta = 9,
    .TamanhoMaximoNossoNum = 9,
    .Cria = CriaLayout<TVEZuBancoBanese>,
};

std::string TVEZuBancoBanese::CodigoComando(TVEZuTipoOcorrencia Tipo) {
  return ZerosEsquerda(CodigoDoComando({ComandosBanese}, Tipo), 2);
}

void TVEZuBancoBanese::ValidaDigitoAgencia() {}

void TVEZuBancoBanese::ValidaDigitoConta() {}

std::string TVEZuBancoBanese::PegaDigitosNossoNumero(const TVEZuTitulo& Titulo) {
  return SoDigitos(Titulo.NossoNumero());
}

std::string TVEZuBancoBanese::PegaOitoDigitosNossoNumero(const TVEZuTitulo& Titulo) {
  const int64_t Numero = NumeroDosDigitos(Titulo.NossoNumero());
  if (Numero > 99999999)
    throw EVEZuException("O Nosso Número do Banese tem no máximo 8 dígitos significativos: " +
                         Titulo.NossoNumero() + " não cabe.");
  return ZerosEsquerda(Numero, 8);
}

std::string TVEZuBancoBanese::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string Nosso = Titulo.NossoNumero();
  const size_t Tamanho = Nosso.size();
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = PreencheEsquerda(Cedente().Agencia(), 3) +
                          (Tamanho > 8 ? Nosso.substr(Tamanho - 8) : Nosso);
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoBanese::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return PegaOitoDigitosNossoNumero(Titulo) + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBanese::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "/" + Conta8(C) + C.ContaDigito;
}

std::string TVEZuBancoBanese::CalculaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Chave = Utf8::Apara(C.Agencia()) +
                            Utf8::Copia(Utf8::Apara(Conta8(C) + C.ContaDigito), 0, 9) +
                            PegaNossoNumeroImpresso(Titulo) + "047";
  if (Utf8::Tamanho(Chave) != 23)
    throw EVEZuException("A agência " + C.Agencia() + " e a conta " + C.Conta() +
                         (C.ContaDigito.empty() ? " sem dígito" : "-" + C.ContaDigito) +
                         " não formam a chave de 23 dígitos do Banese.");
  int Primeiro = CalculaPrimeiroDigitoChave(Chave);
  const int Segundo = CalculaSegundoDigitoChave(Chave, Primeiro);
  return Chave + std::to_string(Primeiro) + std::to_string(Segundo);
}

std::string TVEZuBancoBanese::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return CalculaCampoLivre(Titulo);
}

std::string TVEZuBancoBanese::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  UltimoCampoLivre = CalculaCampoLivre(Titulo);
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + UltimoCampoLivre;
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

void TVEZuBancoBanese::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400(), {
      {27, 11, Alfa, Conta11Banese(C)},
      {38, 9, Alfa},
      {47, 30, Alfa, C.Nome},
      {77, 3, Inteiro, Numero},
      {80, 8, Alfa, Nome},
      {88, 7, Alfa},
      {95, 6, Data, Boleto().Relogio()},
      {101, 294, Alfa},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoBanese::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                              TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;

  const TEmissaoBaneseBanestes Emissao = EmissaoBaneseBanestes(C.ResponEmissao, "Banese");
  const TDateTime Vencimento = Titulo.Vencimento();
  const Currency Multa = PercentualMultaDoTitulo(Titulo, 2);
  const std::string Nosso = PegaOitoDigitosNossoNumero(Titulo) + CalculaDigitoNossoNumero(Titulo);

  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(
      400, {
               {1, 1, Alfa, "1"},
               {2, 2, Alfa, C.TipoInscricao == pFisica ? "01" : "02"},
               {4, 14, Digitos, C.CNPJCPF()},
               {18, 11, Alfa, Conta11Banese(C)},
               {29, 9, Alfa},
               {38, 25, Alfa, Titulo.SeuNumero},
               {63, 10, Alfa, Nosso, U'0'},
               {73, 1, Alfa, Titulo.PercentualMulta > Currency(0) ? "1" : "0"},
               {74, 9, Inteiro, InteiroArredondado(Multa, 2)},
               {83, 6, Alfa},
               {89, 4, Alfa, "0000"},
               {93, 1, Alfa, TipoAvalistaBaneseBanestes(Avalista)},
               {94, 14, Digitos, Avalista.CNPJCPF},
               {108, 1, Inteiro, NumeroOuZero(Titulo.Carteira())},
               {109, 2, Alfa, CodigoComando(Titulo.Ocorrencia.Tipo)},
               {111, 10, Alfa, Titulo.NumeroDocumento},
               {121, 6, Data, Vencimento},
               {127, 3, Alfa, "000"},
               {130, 10, Valor, Titulo.ValorDocumento()},
               {140, 3, Inteiro, Numero},
               {143, 5, Alfa, Emissao.Agencia},
               {148, 2, Alfa, Emissao.Especie},
               {150, 1, Alfa, Titulo.Aceite == acSim ? "A" : "N"},
               {151, 6, Data, Titulo.DataDocumento},
               {157, 4, Alfa, InstrucoesBaneseBanestes(Titulo)},
               {161, 1, Alfa, Titulo.ValorMoraJuros > Currency(0) ? "0" : "9"},
               {162, 12, Valor, Titulo.ValorMoraJuros},
               {174, 6, Alfa, Data6Desde2000(Titulo.DataDesconto)},
               {180, 13, Valor, Titulo.ValorDesconto},
               {193, 13, Valor, Titulo.ValorIOF},
               {206, 13, Valor, Titulo.ValorAbatimento},
               {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "99")},
               {221, 14, Digitos, Sacado.CNPJCPF},
               {235, 40, Alfa, Sacado.NomeSacado},
               {275, 40, Alfa, Sacado.Logradouro + Sacado.Numero},
               {315, 12, Alfa, Sacado.Bairro},
               {327, 8, Alfa, Sacado.CEP},
               {335, 15, Alfa, Sacado.Cidade},
               {350, 2, Alfa, Sacado.UF},
               {352, 40, Alfa, Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem.front()},
               {392, 3, Alfa, "000"},
               {395, 6, Inteiro, Remessa.size() + 1},
           });
}
