#include "boleto/banks/Safra.h"

#include <cmath>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/Texto.h"

namespace {

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  int Codigo;
} ComandosSafra[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaAlterarNumeroControle, 8},
    {toRemessaNaoProtestar, 10},
    {toRemessaAlterarExclusivoCliente, 7},
    {toRemessaNaoCobrarJurosMora, 11},
    {toRemessaCobrarJurosMora, 16},
    {toRemessaAlterarValorTitulo, 31},
};

// The last characters of a text, zero-filled on the left to the width.
std::string DireitaSafra(const std::string& Texto, int Largura) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  const size_t L = static_cast<size_t>(Largura);
  return PreencheEsquerda(Tamanho > L ? Utf8::Copia(Texto, Tamanho - L, L) : Texto, Largura);
}

std::string AgenciaSafra(const TVEZuCedente& C) { return DireitaSafra(C.Agencia(), 5); }

std::string ContaSafra(const TVEZuCedente& C) {
  return Utf8::Apara(PreencheEsquerda(C.Conta(), 8)) + PreencheEsquerda(C.ContaDigito, 1);
}

std::string EspecieSafra(const std::string& Especie) {
  constexpr struct {
    const char* Especie;
    const char* Codigo;
  } Codigos[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"}};
  const std::string Aparada = Utf8::Apara(Especie);
  for (const auto& Linha : Codigos)
    if (Aparada == Linha.Especie) return Linha.Codigo;
  return PreencheEsquerda(Especie, 2, U' ');
}

std::string Instrucao2Digitos(const std::string& Instrucao) {
  return PreencheEsquerda(Utf8::Apara(Instrucao), 2);
}

}  // namespace

constinit const LayoutBanco LayoutSafra{
    .Numero = 422,
    .Digito = 7,
    .Nome = "Banco Safra",
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 1,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 9,
    .LayoutVersaoArquivo = 87,
    .LayoutVersaoLote = 45,
    .Cria = CriaLayout<TVEZuBancoSafra>,
};

std::string TVEZuBancoSafra::CodigoComando(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosSafra)
    if (Comando.Tipo == Tipo) return ZerosEsquerda(Comando.Codigo, 2);
  return "01";
}

TVEZuTipoOcorrencia TVEZuBancoSafra::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const auto& Comando : ComandosSafra)
    if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

std::string TVEZuBancoSafra::MontaMensagemSegmentoR(const TVEZuTitulo& Titulo) {
  std::string Texto;
  for (size_t I = 0; I < 2; ++I)
    Texto += PreencheDireita(I < Titulo.Mensagem.size() ? Titulo.Mensagem[I] : "", 40);
  return Texto;
}

std::string TVEZuBancoSafra::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  const int Resto = VEZuCalcDigito.Resto;
  return Resto == 0 ? "1" : Resto == 1 ? "0" : std::to_string(11 - Resto);
}

std::string TVEZuBancoSafra::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return "7" + AgenciaSafra(Cedente()) + ContaSafra(Cedente()) +
         DireitaSafra(Titulo.NossoNumero(), 9) + "2";
}

std::string TVEZuBancoSafra::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return DireitaSafra(Titulo.NossoNumero(), 9);
}

std::string TVEZuBancoSafra::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return AgenciaSafra(Cedente()) + " / " + ContaSafra(Cedente());
}

void TVEZuBancoSafra::EscreveCabecalhoRemessa400(int Numero, TVEZuRemessa Remessa) {
  QuantidadeTitulosRemessa = 0;
  ValorTotalRemessa = Currency(0);
  NumeroRemessa = Numero;
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + AgenciaSafra(C) + ContaSafra(C) +
      Brancos(6) + PreencheDireita(C.Nome, 30) + ZerosEsquerda(this->Numero, 3) +
      PreencheDireita("BANCO SAFRA", 15) + Data6(Boleto().Relogio()) + Brancos(291) +
      ZerosEsquerda(Numero, 3) + "000001"));
}

void TVEZuBancoSafra::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Comando = CodigoComando(Titulo.Ocorrencia.Tipo);
  const int64_t Instrucao3 = std::max<int64_t>(NumeroOuZero(Titulo.Instrucao3), 0);
  const bool Multa16 = Utf8::Copia(Titulo.Instrucao1, 0, 2) == "16" ||
                       Utf8::Copia(Titulo.Instrucao2, 0, 2) == "16";
  const double Multa = PercentualMultaDoTitulo(Titulo);
  const std::string MultaOuAbatimento =
      Comando == "01" && Multa > 0 && Multa16
          ? Data6(Titulo.DataMulta) + ZerosEsquerda(std::llround(Multa * 100), 4) + "000"
          : ValorEmCentavos(Titulo.ValorAbatimento, 13);
  const std::string Banco = ZerosEsquerda(Numero, 3);

  Remessa.push_back(
      "1" + std::string(C.TipoInscricao != pFisica ? "02" : "01") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + AgenciaSafra(C) + ContaSafra(C) + Brancos(6) +
      PreencheDireita(Titulo.SeuNumero, 25) + DireitaSafra(Titulo.NossoNumero(), 9) + Brancos(14) +
      (Titulo.DataMoraJuros > 0 ? Data6(Titulo.DataMoraJuros) : Brancos(6)) + Brancos(10) + "0" +
      "00" + " " + ZerosEsquerda(Instrucao3, 2) + PreencheDireita(Titulo.Carteira(), 1) + Comando +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + Banco + "00000" +
      EspecieSafra(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") +
      Data6(Titulo.DataDocumento) + Instrucao2Digitos(Titulo.Instrucao1) +
      (Instrucao3 > 0 ? "10" : Instrucao2Digitos(Titulo.Instrucao2)) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000") +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      MultaOuAbatimento +
      (Sacado.Pessoa == pFisica     ? "01"
       : Sacado.Pessoa == pJuridica ? "02"
                                    : "03") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero, 40) +
      PreencheDireita(Sacado.Bairro, 10) + Brancos(2) + PreencheDireita(Sacado.CEP, 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      PreencheDireita(Sacado.PegaNomeAvalista(), 30) + Brancos(7) + "422" +
      ZerosEsquerda(NumeroRemessa, 3) + ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
  ++QuantidadeTitulosRemessa;
  ValorTotalRemessa += Titulo.ValorDocumento();
}

void TVEZuBancoSafra::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.push_back(MontaRegistroCnab(400, {
      {1, 1, Alfa, "9"},
      {2, 367, Alfa},
      {369, 8, Inteiro, QuantidadeTitulosRemessa},
      {377, 15, Valor, ValorTotalRemessa},
      {392, 3, Inteiro, NumeroRemessa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}
