// Original (212).
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/IndustrialBrasil.h"
#include "platform/base/Erros.h"

namespace {

// Document kinds of Original; another is "99".
constexpr struct {
  const char* Especie;
  const char* Codigo;
} EspeciesOriginal[] = {
    {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
    {"RC", "05"}, {"AP", "08"}, {"DS", "12"},
};

}  // namespace

constinit const LayoutBanco LayoutOriginal{
    .Numero = 212,
    .Digito = 7,
    .Nome = "ORIGINAL",
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoOriginal>,
};

std::string TVEZuBancoOriginal::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  if (InteiroDoTexto(Titulo.NossoNumero()).value_or(0) == 0)
    throw EVEZuException("Banco " + Nome + ":: Nosso Número não Informado");
  return Cedente().Agencia() + Titulo.Carteira() + Cedente().Operacao + Titulo.NossoNumero() +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoOriginal::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return MontaNossoNumeroComAgencia(Titulo);
}

std::string TVEZuBancoOriginal::MontaCodigoEmpresa() {
  const TVEZuCedente& C = Cedente();
  return "090" + PreencheEsquerda(C.Agencia(), 4) + PreencheEsquerda(C.AgenciaDigito, 1) +
         PreencheEsquerda(C.Operacao, 7);
}

void TVEZuBancoOriginal::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  Remessa.push_back(MontaLinhaCabecalho(MontaCodigoEmpresa(), "BANCO ORIGINAL"));
}

void TVEZuBancoOriginal::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;

  std::string TipoMulta = "0";
  int64_t Multa = 0;
  if (Titulo.MultaValorFixo && Titulo.PercentualMulta > Currency(0)) {
    TipoMulta = "1";  // the amount, in cents
    Multa = InteiroArredondado(Titulo.PercentualMulta, 2);
  } else if (Titulo.PercentualMulta > Currency(0)) {
    TipoMulta = "2";  // the percent, with two decimals
    Multa = InteiroArredondado(Titulo.PercentualMulta, 2);
  }

  std::string Especie = "99";
  for (const auto& Linha : EspeciesOriginal)
    if (Linha.Especie == Titulo.EspecieDoc) Especie = Linha.Codigo;

  const bool BancoEmite = C.ResponEmissao == tbBancoEmite || C.ResponEmissao == tbBancoReemite;
  const int DiasProtesto = PegaDiasProtesto(Titulo);
  const TCamposTipo1 Campos{
      .Inscricao =
          (C.TipoInscricao == pFisica ? "01" : "02") + PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14),
      .Empresa = MontaCodigoEmpresa(),
      .Controle = Titulo.SeuNumero,
      .NossoNumero = PreencheEsquerda(Titulo.NossoNumero(), 10) +
                     PreencheEsquerda(CalculaDigitoNossoNumero(Titulo), 1),
      .TipoMulta = TipoMulta,
      .ValorMulta = ZerosEsquerda(Multa, 13),
      .DiasMulta = Multa > 0 ? "01" : "00",
      .Carteira = BancoEmite ? "1" : "D",
      .Comando = "01",
      .Documento = Titulo.SeuNumero,
      .Especie = Especie,
      .Instrucoes = std::string(DiasProtesto > 0 ? "00" : "10") + "00",
      .DataDesconto =
          Titulo.DataDesconto > 0 ? FormatDateTime("ddmmyy", Titulo.DataDesconto) : Zeros(6),
      .IOF = Zeros(13),
      .Pagador = MontaPagador(Titulo, S.Pessoa == pFisica ? "01" : "02",
                              Plano(S.Logradouro + " " + S.Numero + " " + S.Complemento), true),
      .DiasProtesto = DiasProtesto > 0 ? ZerosEsquerda(DiasProtesto, 2) : "00",
  };
  Remessa.push_back(MontaRegistroTipo1(Campos, Titulo, Remessa));
  MontaRegistroInformativo(Titulo, Remessa);
}

void TVEZuBancoOriginal::MontaRegistroInformativo(const TVEZuTitulo& Titulo,
                                                  TVEZuRemessa Remessa) {
  if (Titulo.Informativo.empty()) return;
  Remessa.push_back(MontaRegistro20(Titulo.Informativo, static_cast<int>(Remessa.size()), true));
}
