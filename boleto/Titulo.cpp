/*
 * Keeps a title's fields in line with the selected bank's layout and lets a remittance prefetch
 * the titles ahead. Setters ask the layout, through the component's selector, for lengths and
 * accepted codes, so the bank, the beneficiary's Convenio and the carteira must be in place before
 * the nosso número. The list records a title's position when it takes it over, and the prefetch
 * looks forward from there.
 */
#include "boleto/Titulo.h"

#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/SeletorBanco.h"
#include "platform/base/Erros.h"

namespace {

// A protest or negativation date and its count of days after the due date:
// a set date gives the count, else a count gives the date.
void AtualizaPrazo(TDateTime Vencimento, TVEZuTipoContagemDias Tipo, TDateTime& Data, int& Dias) {
  const bool Uteis = Tipo == tcdUteis;
  // The date wins over the count. With due date 100 and 5 running days the date becomes 105;
  // moving the due date to 102 later keeps 105 and recounts the days.
  if (Data > 0)
    Dias = Uteis ? DiasUteisEntre(Vencimento, Data) : DiasEntre(Vencimento, Data);
  else if (Dias > 0)
    Data = Uteis ? SomaDiasUteis(Vencimento, Dias) : Vencimento + Dias;
}

constexpr size_t LinhaDeCache = 64;

void Antecipa(const void* Endereco) { __builtin_prefetch(Endereco); }

template <class... TTextos>
void AntecipaTextos(const TTextos&... Textos) {
  (Antecipa(Textos.data()), ...);
}

}  // namespace

void TVEZuTitulo::AntecipaLeituraDaRemessa() const {
  const TListadeBoletos& Lista = VEZuBoleto.ListadeBoletos;
  const size_t Quantidade = Lista.Quantidade();
  // A text is read where its string's part says; the part is asked for
  // further ahead, so that it is there by then.
  constexpr size_t ParteAdiante = 4, TextosAdiante = 2;
  // The range test must come first, because PegaTitulo throws outside the list and a title never
  // added holds SIZE_MAX.
  const bool NaLista = FPosicaoNaLista < Quantidade && &Lista.PegaTitulo(FPosicaoNaLista) == this;
  if (!NaLista || FPosicaoNaLista < ParteAdiante) {
    AntecipaParteDaRemessa();
    AntecipaTextosDaRemessa();
  }
  if (!NaLista) return;
  if (FPosicaoNaLista + ParteAdiante < Quantidade)
    Lista.PegaTitulo(FPosicaoNaLista + ParteAdiante).AntecipaParteDaRemessa();
  if (FPosicaoNaLista + TextosAdiante < Quantidade)
    Lista.PegaTitulo(FPosicaoNaLista + TextosAdiante).AntecipaTextosDaRemessa();
}

// Kept out of the analysis between functions, which takes a function that
// only asks memory for being without effect and drops its calls.
[[gnu::noipa]] void TVEZuTitulo::AntecipaParteDaRemessa() const {
  // Four lines a turn, from the object's first line to past the part's end.
  const char* Linha = reinterpret_cast<const char*>(this);
  // Parcela is declared right after Sacado, so its address marks the end of the part; moving
  // either member changes what is prefetched.
  const char* const Fim = reinterpret_cast<const char*>(&Parcela);
  for (; Linha < Fim; Linha += 4 * LinhaDeCache) {
    Antecipa(Linha);
    Antecipa(Linha + LinhaDeCache);
    Antecipa(Linha + 2 * LinhaDeCache);
    Antecipa(Linha + 3 * LinhaDeCache);
  }
}

[[gnu::noipa]] void TVEZuTitulo::AntecipaTextosDaRemessa() const {
  AntecipaTextos(SeuNumero, NumeroDocumento, FNossoNumero, Sacado.CNPJCPF, Sacado.NomeSacado, Sacado.Logradouro,
                 Sacado.Numero, Sacado.Complemento, Sacado.Bairro, Sacado.Cidade, Sacado.UF, Sacado.CEP,
                 Sacado.Mensagem);
  // front() on an empty vector is undefined, hence the test.
  if (!Mensagem.empty()) Antecipa(Mensagem.front().data());
}

TVEZuTitulo::TVEZuTitulo(TComponenteBoleto& Boleto)
    : VEZuBoleto(Boleto),
      EmissaoPeloBanco(Boleto.Cedente.ResponEmissao != tbCliEmite),
      CaracTitulo(Boleto.Cedente.CaracTitulo),
      LocalPagamento(Boleto.SeletorBanco().PegaLocalPagamento()),
      DataProcessamento(Now()) {}

void TVEZuTitulo::AtribuiVencimento(TDateTime Data) {
  if (Data == FVencimento) return;
  FVencimento = Data;
  // Clearing the due date leaves the protest and negativation fields as they were.
  if (FVencimento <= 0) return;
  AtualizaPrazo(FVencimento, TipoDiasProtesto, DataProtesto, DiasDeProtesto);
  AtualizaPrazo(FVencimento, TipoDiasNegativacao, DataNegativacao, DiasDeNegativacao);
}

void TVEZuTitulo::AtribuiNossoNumero(const std::string& Valor) {
  const std::string Digitos = SoDigitos(Valor);
  // The limit depends on the carteira already set. With a limit of 10, "12-345" is stored as
  // "0000012345".
  const int Maximo =
      VEZuBoleto.SeletorBanco().CalculaTamanhoMaximoNossoNumero(FCarteira, Digitos, VEZuBoleto.Cedente.Convenio);
  if (Maximo < static_cast<int>(Digitos.size()))
    throw EVEZuException("Tamanho Máximo do Nosso Número é: " + std::to_string(Maximo));
  FNossoNumero = PreencheEsquerda(Digitos, Maximo);
}

void TVEZuTitulo::AtribuiCarteira(const std::string& Valor) {
  if (Valor == FCarteira) return;
  FCarteira = Valor;
  const auto Numero = InteiroDoTexto(Valor);
  // With a length of 3, "9" becomes "009"; zero or text that is not a number stays as given.
  if (Numero && *Numero > 0) FCarteira = ZerosEsquerda(*Numero, VEZuBoleto.SeletorBanco().PegaTamanhoCarteira());
}

void TVEZuTitulo::AtribuiValorDocumento(Currency Valor) { FValorDocumento = ArredondaABNT(Valor); }

void TVEZuTitulo::AtribuiCodigoMora(const std::string& Valor) {
  if (Valor == FCodigoMora) return;
  // find reports an empty text as found at 0, so it needs its own test.
  if (Valor.empty() || VEZuBoleto.SeletorBanco().PegaCodigosMoraAceitos().find(Valor) == std::string::npos)
    throw EVEZuException("Código de Mora/Juros informado não é permitido para este banco!");
  FCodigoMora = Valor;
}

TVEZuBoletoPIXQRCode& TVEZuTitulo::PegaQrCodePix() {
  // Once Emv is filled, later web-service answers no longer replace it.
  if (FQrCode.Emv().empty()) {
    const TVEZuBoletoTituloRet& Retornado = RetornoWeb.DadosRet.TituloRet;
    FQrCode.AtribuiEmv(Retornado.EmvPix);
    FQrCode.AtribuiUrl(Retornado.UrlPix);
    FQrCode.AtribuiTxId(Retornado.TxIdPix);
  }
  return FQrCode;
}

TVEZuTitulo& TListadeBoletos::Adiciona(std::unique_ptr<TVEZuTitulo> Titulo) {
  // Taken before the push, the size is the new title's index; it stays right because titles are
  // only appended or cleared together.
  Titulo->FPosicaoNaLista = FTitulos.size();
  FTitulos.push_back(std::move(Titulo));
  return *FTitulos.back();
}
