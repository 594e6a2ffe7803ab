
#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Banese.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string EspecieBanese240(const std::string& Especie) {
  constexpr const char* Especies[] = {"CH",  "DM",  "DMI", "DS",  "DSI", "DR", "LC", "NCC", "NCE",
                                      "NCI", "NCR", "NP",  "NPR", "TM",  "TS", "NS", "RC",  "FAT",
                                      "ND",  "AP",  "ME",  "PC",  "NF",  "DD", "CPR"};
  for (size_t I = 0; I < std::size(Especies); ++I)
    if (Utf8::IguaisSemCaixa(Especie, Especies[I])) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

}  // namespace

std::string TVEZuBancoBanese::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QtdTitulos = 0;
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const char* const Inscricao = C.TipoInscricao == pFisica ? "1" : "2";
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(Numero), {
      {18, 1, Alfa, Inscricao},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Numerico, C.Convenio},
      {53, 5, Digitos, C.Agencia()},
      {58, 1, Numerico, C.AgenciaDigito},
      {59, 12, Numerico, C.Conta()},
      {71, 1, Numerico, C.ContaDigito},
      {72, 1, Alfa},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, "BANESE"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Alfa, "101"},
      {167, 5, Inteiro, 0},
      {172, 20, Alfa},
      {192, 20, Numerico, Boleto().Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", U' '},
      {212, 29, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(Numero, 60), {
      {18, 1, Alfa, Inscricao},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 20, Numerico, C.Convenio},
      {54, 5, Digitos, C.Agencia()},
      {59, 1, Numerico, C.AgenciaDigito},
      {60, 12, Numerico, C.Conta()},
      {72, 1, Numerico, C.ContaDigito},
      {73, 1, Alfa},
      {74, 30, Numerico, C.Nome, U' '},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoBanese::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  if (Titulo.Ocorrencia.Tipo != toRemessaRegistrar)
    throw EVEZuException(
        "A remessa CNAB 240 do Banese só registra títulos novos: o título " +
        Titulo.NossoNumero() + " traz outra ocorrência.");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TDateTime Vencimento = Titulo.Vencimento();

  ValorTotalTitulos += Titulo.ValorDocumento();
  ++QtdTitulos;
  // Each segment has its own number in the batch: P, Q and R follow the
  // segments of the titles before.
  const int Anteriores = (QtdTitulos - 1) * 3;
  QtdRegistrosLote += 3;
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const std::string DigitosNosso =
      Utf8::Apara(Titulo.NossoNumero()).empty() ? "" : PegaDigitosNossoNumero(Titulo);
  const bool Protesto = Titulo.DataProtesto != 0 && Titulo.DiasDeProtesto > 0;
  const bool BaixaAposVencimento = Titulo.DataBaixa != 0 && Titulo.DataBaixa > Vencimento;
  const bool Juros = Titulo.ValorMoraJuros > Currency(0);
  const bool Desconto = Titulo.ValorDesconto > Currency(0);
  const std::string CodigoJuros = Juros && Titulo.CodigoMora().empty() ? "1"
                                  : Titulo.CodigoMora().empty()       ? "3"
                                                                      : Titulo.CodigoMora().substr(0, 1);
  const bool Multa = Titulo.PercentualMulta > Currency(0);
  const std::string DataMulta = !Multa                    ? Zeros(8)
                                : Titulo.DataMulta > 0 ? Data8(Titulo.DataMulta)
                                                       : Data8(Vencimento + 1);

  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, InicioSegmento240(Numero, Anteriores + 1, "P", Comando), {
      {18, 5, Digitos, C.Agencia()},
      {23, 1, Numerico, C.AgenciaDigito},
      {24, 12, Numerico, C.Conta()},
      {36, 1, Numerico, C.ContaDigito},
      {37, 1, Alfa},
      {38, 20, Numerico, Trecho(DigitosNosso, 3, 17)},
      {58, 1, Alfa, "1"},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa, "1"},
      {61, 1, Alfa, "2"},
      {62, 1, Alfa, "2"},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Vencimento},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Inteiro, 0},
      {106, 1, Alfa},
      {107, 2, Numerico, EspecieBanese240(Titulo.EspecieDoc), U' '},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, DataLonga, Titulo.DataDocumento},
      {118, 1, Alfa, CodigoJuros},
      {119, 8, Alfa, Juros && Titulo.DataMoraJuros != 0 ? Data8(Titulo.DataMoraJuros) : Zeros(8)},
      {127, 15, Valor, Juros ? Titulo.ValorMoraJuros : Currency(0)},
      {142, 1, Alfa, Desconto ? "1" : "0"},
      {143, 8, Alfa, Desconto ? Data8(Titulo.DataDesconto) : Zeros(8)},
      {151, 15, Valor, Desconto ? Titulo.ValorDesconto : Currency(0)},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Numerico, Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero},
      {221, 1, Alfa, Protesto ? "1" : "3"},
      {222, 2, Inteiro, Protesto ? Titulo.DiasDeProtesto : 0},
      {224, 1, Alfa,
       Titulo.DataProtesto != 0 && Titulo.DataProtesto > Vencimento && !BaixaAposVencimento ? "2"
                                                                                           : "1"},
      {225, 3, Inteiro, BaixaAposVencimento ? DiasEntre(Vencimento, Titulo.DataBaixa) : 60},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa, "1"},
  });
  const std::string Q = MontaRegistroCnab(240, InicioSegmento240(Numero, Anteriores + 2, "Q", Comando), {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Numerico, Sacado.NomeSacado, U' '},
      {74, 40, Numerico, Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, U' '},
      {114, 15, Numerico, Sacado.Bairro, U' '},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Numerico, Sacado.Cidade, U' '},
      {152, 2, Numerico, Sacado.UF, U' '},
      {154, 1, Alfa,
       Avalista.NomeAvalista.empty() ? "0" : Avalista.Pessoa == pJuridica ? "2" : "1"},
      {155, 15, Digitos, Avalista.CNPJCPF},
      {170, 40, Numerico, Avalista.NomeAvalista, U' '},
      {210, 3, Alfa, "000"},
      {213, 20, Inteiro, 0},
      {233, 8, Alfa},
  });
  const std::string R = MontaRegistroCnab(240, InicioSegmento240(Numero, Anteriores + 3, "R", Comando), {
      {18, 1, Alfa, "0"},
      {19, 8, Inteiro, 0},
      {27, 15, Inteiro, 0},
      {42, 1, Alfa, "0"},
      {43, 8, Inteiro, 0},
      {51, 15, Inteiro, 0},
      {66, 1, Alfa, !Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2"},
      {67, 8, Alfa, DataMulta},
      {75, 15, Inteiro, Multa ? InteiroArredondadoAcima(Titulo.PercentualMulta, 2) : 0},
      {90, 10, Alfa},
      {100, 100, Alfa},
      {200, 8, Inteiro, 0},
      {208, 3, Alfa, "000"},
      {211, 5, Inteiro, 0},
      {216, 1, Alfa, "0"},
      {217, 12, Inteiro, 0},
      {229, 2, Alfa},
      {231, 1, Alfa, "0"},
      {232, 9, Alfa},
  });
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoBanese::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(Numero), {
      {18, 6, Inteiro, QtdRegistrosLote + 2},
      {24, 6, Inteiro, static_cast<int64_t>(Remessa.size()) - 1},
      {30, 17, Valor, ValorTotalTitulos},
      {47, 6, Inteiro, 0},
      {53, 17, Inteiro, 0},
      {70, 6, Inteiro, 0},
      {76, 17, Inteiro, 0},
      {93, 6, Inteiro, 0},
      {99, 17, Inteiro, 0},
      {116, 125, Alfa},
  });
  const std::string Arquivo = MontaRodapeArquivo240(Numero, QtdRegistrosLote + 4);
  QtdRegistrosLote = 0;
  ValorTotalTitulos = Currency(0);
  return Lote + "\r\n" + Arquivo;
}
