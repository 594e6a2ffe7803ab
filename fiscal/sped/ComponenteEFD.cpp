#include "fiscal/sped/ComponenteEFD.h"

TComponenteEFD::TComponenteEFD(std::initializer_list<TVEZuSPED*> Blocos, TBloco9EFD& Bloco9)
    : FBlocos(Blocos), FBloco9(Bloco9) {}

void TComponenteEFD::AtribuiDelimitador(const std::string& Valor) {
  FDelimitador = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.Delimitador = Valor; });
}

void TComponenteEFD::AtribuiReplaceDelimitador(bool Valor) {
  FReplaceDelimitador = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.ReplaceDelimitador = Valor; });
}

void TComponenteEFD::AtribuiTrimString(bool Valor) {
  FTrimString = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.TrimString = Valor; });
}

void TComponenteEFD::AtribuiCurMascara(const std::string& Valor) {
  FCurMascara = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.CurMascara = Valor; });
}

void TComponenteEFD::AtribuiOnError(const TErrorEvent& Valor) {
  FTexto.OnError = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.OnError = Valor; });
}

void TComponenteEFD::AtribuiDataInicial(TDateTime Valor) {
  FDT_INI = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.DT_INI = Valor; });
  InicioRegistro0000() = Valor;
}

void TComponenteEFD::AtribuiDataFinal(TDateTime Valor) {
  FDT_FIN = Valor;
  ParaCadaBloco([&](TVEZuSPED& B) { B.DT_FIN = Valor; });
  FimRegistro0000() = Valor;
}

void TComponenteEFD::IniciaGeracao() {
  if (FGeracaoIniciada) return;
  if (FDT_INI == 0) Levanta("Informe a data inicial das informações contidas no arquivo!");
  if (FDT_FIN == 0) Levanta("Informe a data final das informações contidas no arquivo!");
  if (!FArquivo.Informado()) Levanta("Caminho ou nome do arquivo não informado!");
  FTexto.AtribuiNomeArquivo(FArquivo.NomeCompleto());
  FTexto.ApagaArquivo();
  const std::string& Temporario = FArquivo.CriaTemporario();
  ParaCadaBloco([&](TVEZuSPED& B) {
    B.AtribuiNomeArquivo(Temporario);
    B.AtribuiLinhasBuffer(FTexto.LinhasBuffer());
    B.BlocoEscrito = false;
    B.LimpaLinhas();
    B.ZeraContagens();
  });

  const TDataDecomposta Fim = DecodeDate(FDT_FIN);
  FTexto.Confere(DecodeDate(FDT_INI).Dia == 1,
                 "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês "
                 "informado!");
  FTexto.Confere(FDT_FIN >= FDT_INI,
                 "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
  if (const std::optional<TDateTime> Atual = Hoje())
    FTexto.ConfereFmt(
        FDT_FIN <= *Atual,
        "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!",
        {FormatDateTime("dd/mm/yyyy", FDT_FIN), FormatDateTime("dd/mm/yyyy", *Atual)});
  FTexto.Confere(Fim.Dia == DiasNoMes(Fim.Ano, Fim.Mes),
                 "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês "
                 "informado!");
  FGeracaoIniciada = true;
}

void TComponenteEFD::ConcluiArquivo() {
  FArquivo.Conclui();
  EncerraGeracao();
}

void TComponenteEFD::EncerraGeracao() {
  FTexto.LimpaLinhas();
  ParaCadaBloco([](TVEZuSPED& B) { B.FechaArquivo(); });
  FGeracaoIniciada = false;
  FArquivo.Descarta();
}
