#include "boleto/banks/Safra.h"


#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/EspeciesCnab.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Texto.h"

namespace {

constexpr TComandoRemessa ComandosSafra[] = {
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
  if (const char* Codigo = CodigoDaEspecie({EspeciesSafra400}, Utf8::Apara(Especie))) return Codigo;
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
  return ZerosEsquerda(CodigoDoComando({ComandosSafra}, Tipo), 2);
}

TVEZuTipoOcorrencia TVEZuBancoSafra::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosSafra}, Codigo);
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
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400(), {
      {27, 5, Alfa, AgenciaSafra(C)},
      {32, 9, Alfa, ContaSafra(C)},
      {41, 6, Alfa},
      {47, 30, Alfa, C.Nome},
      {77, 3, Inteiro, this->Numero},
      {80, 15, Alfa, "BANCO SAFRA"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 291, Alfa},
      {392, 3, Inteiro, Numero},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoSafra::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Comando = CodigoComando(Titulo.Ocorrencia.Tipo);
  const int64_t Instrucao3 = std::max<int64_t>(NumeroOuZero(Titulo.Instrucao3), 0);
  const bool Multa16 = Utf8::Copia(Titulo.Instrucao1, 0, 2) == "16" ||
                       Utf8::Copia(Titulo.Instrucao2, 0, 2) == "16";
  const Currency Multa = PercentualMultaDoTitulo(Titulo, 2);
  const std::string MultaOuAbatimento =
      Comando == "01" && TemPercentualMulta(Titulo) && Multa16
          ? Data6(Titulo.DataMulta) + ZerosEsquerda(InteiroArredondado(Multa, 2), 4) + "000"
          : ValorEmCentavos(Titulo.ValorAbatimento, 13);
  using enum TFormatoCnab;
  Remessa.push_back(
      MontaRegistroCnab(400, {
                                 {1, 1, Alfa, "1"},
                                 {2, 2, Alfa, C.TipoInscricao != pFisica ? "02" : "01"},
                                 {4, 14, Digitos, C.CNPJCPF()},
                                 {18, 5, Alfa, AgenciaSafra(C)},
                                 {23, 9, Alfa, ContaSafra(C)},
                                 {32, 6, Alfa},
                                 {38, 25, Alfa, Titulo.SeuNumero},
                                 {63, 9, Alfa, DireitaSafra(Titulo.NossoNumero(), 9)},
                                 {72, 14, Alfa},
                                 {86, 6, Alfa, Titulo.DataMoraJuros > 0 ? Data6(Titulo.DataMoraJuros) : std::string()},
                                 {92, 10, Alfa},
                                 {102, 3, Alfa, "000"},
                                 {105, 1, Alfa},
                                 {106, 2, Inteiro, Instrucao3},
                                 {108, 1, Alfa, Titulo.Carteira()},
                                 {109, 2, Alfa, Comando},
                                 {111, 10, Alfa, Titulo.NumeroDocumento},
                                 {121, 6, Data, Titulo.Vencimento()},
                                 {127, 13, Valor, Titulo.ValorDocumento()},
                                 {140, 3, Inteiro, Numero},
                                 {143, 5, Alfa, "00000"},
                                 {148, 2, Alfa, EspecieSafra(Titulo.EspecieDoc)},
                                 {150, 1, Alfa, Titulo.Aceite == acSim ? "A" : "N"},
                                 {151, 6, Data, Titulo.DataDocumento},
                                 {157, 2, Alfa, Instrucao2Digitos(Titulo.Instrucao1)},
                                 {159, 2, Alfa, Instrucao3 > 0 ? "10" : Instrucao2Digitos(Titulo.Instrucao2)},
                                 {161, 13, Valor, Titulo.ValorMoraJuros},
                                 {174, 6, Alfa, Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000"},
                                 {180, 13, Valor, Titulo.ValorDesconto},
                                 {193, 13, Valor, Titulo.ValorIOF},
                                 {206, 13, Alfa, MultaOuAbatimento},
                                 {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "03")},
                                 {221, 14, Digitos, Sacado.CNPJCPF},
                                 {235, 40, Alfa, Sacado.NomeSacado},
                                 {275, 40, Alfa, Sacado.Logradouro + " " + Sacado.Numero},
                                 {315, 10, Alfa, Sacado.Bairro},
                                 {325, 2, Alfa},
                                 {327, 8, Alfa, Sacado.CEP},
                                 {335, 15, Alfa, Sacado.Cidade},
                                 {350, 2, Alfa, Sacado.UF},
                                 {352, 30, Alfa, Sacado.PegaNomeAvalista()},
                                 {382, 7, Alfa},
                                 {389, 3, Alfa, "422"},
                                 {392, 3, Inteiro, NumeroRemessa},
                                 {395, 6, Inteiro, Remessa.size() + 1},
                             }));
  ++QuantidadeTitulosRemessa;
  ValorTotalRemessa += Titulo.ValorDocumento();
}

std::string RodapeSafra400(int QuantidadeTitulos, Currency ValorTotal, int NumeroRemessa, size_t Linhas) {
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, {
                                    {1, 1, Alfa, "9"},
                                    {2, 367, Alfa},
                                    {369, 8, Inteiro, QuantidadeTitulos},
                                    {377, 15, Valor, ValorTotal},
                                    {392, 3, Inteiro, NumeroRemessa},
                                    {395, 6, Inteiro, Linhas + 1},
                                });
}

void TVEZuBancoSafra::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back(RodapeSafra400(QuantidadeTitulosRemessa, ValorTotalRemessa, NumeroRemessa, Remessa.size()));
}
