// The lookup combo box's reading of its records: the named lookup's request
// with the searched value as a parameter, and the copy and positioning of a
// CDSExplicito.
#include <algorithm>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LookupInterno.h"
#include "Lib/controls/MarcaExecucao.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Erros.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"

namespace {

bool SoDigitos(const std::string& Texto) {
  return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// The ";"-separated entries of a list, blanks trimmed, empty ones left out.
std::vector<std::string> Entradas(const std::string& Lista) {
  std::vector<std::string> Itens;
  size_t Inicio = 0;
  while (Inicio <= Lista.size()) {
    size_t Fim = Lista.find(';', Inicio);
    if (Fim == std::string::npos) Fim = Lista.size();
    const std::string Item = Utf8::Apara(Lista.substr(Inicio, Fim - Inicio));
    if (!Item.empty()) Itens.push_back(Item);
    Inicio = Fim + 1;
  }
  return Itens;
}

}  // namespace

// ---- The request ----

bool TKvCustomDbLookupComboBox1::CampoNumerico(const std::string& Campo) const {
  const TField* F = FDados.Active() ? FDados.FindField(SemTabela(Campo)) : nullptr;
  return F && TipoNumerico(F->DataType());
}

std::string TKvCustomDbLookupComboBox1::PedidoLookup(TTipoBusca Tipo) const {
  TPedidoLookup P{.Nome = FLookup};
  if (AbreTabelaEofBof != atNone && !FSelectFeito) {
    P.Modo = AbreTabelaEofBof == atBof ? TModoLookup::Primeiro : TModoLookup::Ultimo;
    return CodificaPedidoLookup(P);
  }
  switch (Tipo) {
    case tbTodos: P.Modo = TModoLookup::Todos; break;
    case tbFiltro:
      P.Modo = TModoLookup::Filtro;
      P.Coluna = SemTabela(CampoOrdenado());
      break;
    case tbChave:
      if (FKeyField.empty()) break;
      P.Modo = TModoLookup::Chave;
      P.Chave = SemTabela(FKeyField);
      break;
    case tbTexto:
      if (FKeyFieldDisplay.empty()) break;
      P.Modo = TModoLookup::Texto;
      P.Acessos.push_back({FKeyFieldDisplay, CampoNumerico(FKeyFieldDisplay)});
      for (const std::string& Acesso : Entradas(ListFieldAcesso))
        if (SemTabela(Acesso) != FKeyFieldDisplay) P.Acessos.push_back({SemTabela(Acesso), CampoNumerico(Acesso)});
      break;
    case tbVazia:
    case tbNenhuma: break;
  }
  return CodificaPedidoLookup(P);
}

// ---- The query ----

bool TKvCustomDbLookupComboBox1::ConsultaNecessaria(TTipoBusca Tipo) const {
  if (!FDados.Active() || FDados.Eof()) return true;
  const std::string Texto = Utf8::Apara(LeText());
  if (Texto != FUltimoTexto && !Texto.empty()) return true;
  if (DataField().empty()) return true;
  if (const TField* Vinculado = CampoVinculado(); Vinculado) {
    const std::string Chave = Vinculado->Text();
    if (Chave != FUltimaChave && Chave != "0") return true;
  }
  return Tipo == tbVazia || Tipo == tbTodos || Tipo == tbFiltro;
}

bool TKvCustomDbLookupComboBox1::ValorBuscadoEmBranco(TTipoBusca Tipo) const {
  if (Tipo == tbTexto) return Utf8::Apara(LeText()).empty();
  if (Tipo != tbChave) return false;
  if (FModoChave) return FValorChave.EhNulo() || ValorParaTexto(FValorChave) == "0";
  const TField* Vinculado = CampoVinculado();
  return !Vinculado || Vinculado->IsNull();
}

void TKvCustomDbLookupComboBox1::AtivaSelect(TTipoBusca Tipo) {
  if (Tipo == FTipoBusca || FExibindo || FConsultando || FLookup.empty() || !ConsultaNecessaria(Tipo) || !Liberado())
    return;
  TMarcaExecucao Consultando(FConsultando);
  if (OnBeforeAtivaSelect) OnBeforeAtivaSelect(this);
  FValidado = false;
  FTipoBusca = Tipo;
  FDados.SetFiltered(false);
  FRestricao.reset();
  if (FDados.Active() && ValorBuscadoEmBranco(Tipo)) ApagaTodosRegistros(FDados);
  else AbreConsulta(Tipo);
  if (FDados.Active()) FDados.First();
  FSelectFeito = true;
}

void TKvCustomDbLookupComboBox1::AbreConsulta(TTipoBusca Tipo) {
  TParams Trabalho = Params;
  FDados.CommandText = PedidoLookup(Tipo);
  FDados.Close();
  try {
    const std::string Texto = Utf8::Apara(LeText());
    if (Tipo == tbChave) {
      const TField* Vinculado = CampoVinculado();
      const TValor Chave = FModoChave ? FValorChave : Vinculado ? Vinculado->Value() : TValor();
      Trabalho.CreateParam(TFieldType::ftString, "PK_Lookup").Value =
          Chave.EhNulo() ? TValor() : TValor::Texto(ValorParaTexto(Chave));
    } else if (Tipo == tbTexto) {
      Trabalho.CreateParam(TFieldType::ftString, "AK_Lookup").Value = TValor::Texto(Texto);
    } else if (Tipo == tbFiltro) {
      const std::string Filtro = FEditFiltro ? Utf8::Maiusculas(Utf8::Apara(FEditFiltro->Text())) : std::string();
      Trabalho.CreateParam(TFieldType::ftString, "AK_Lookup").Value = TValor::Texto("%" + Filtro + "%");
    }
    FDados.Params = Trabalho;
    LeConsulta(Tipo);
    if ((Tipo == tbChave || Tipo == tbTexto) && !ListFieldAcesso.empty() && FDados.RecordCount() > 1)
      RestringePorAcesso();
  } catch (const std::exception& E) {
    // A lookup the server refuses the user reads no rows: the combo finds nothing.
    if (E.what() == MensagemLookupSemDireito(FLookup)) {
      RegistraLog(Name() + ": " + E.what());
      FDados.Close();
      return;
    }
    AbreSemRegistros();
    throw;
  }
  if (!FDados.Active()) AbreSemRegistros();
}

void TKvCustomDbLookupComboBox1::MemorizaLeiturasPorChave(bool Liga) {
  FMemorizaChaves = Liga;
  if (!Liga) FLidasPorChave.clear();
}

// The request read, or by key while memorised, copied from its first read.
// A read of the server ends its transaction first, so that it sees what
// others saved; a read memorized asks the server nothing.
void TKvCustomDbLookupComboBox1::LeConsulta(TTipoBusca Tipo) {
  if (!FMemorizaChaves || Tipo != tbChave) {
    EncerraTransacaoServidor(FDados);
    FDados.Abre();
    return;
  }
  std::string Chave = FDados.CommandText;
  for (int I = 0; I < FDados.Params.Count(); ++I) {
    const TParam& P = FDados.Params[I];
    Chave += "\n" + P.Name + (P.Value.EhNulo() ? "" : "=" + ValorParaTexto(P.Value));
  }
  std::unique_ptr<TKvClientDataSet>& Lida = FLidasPorChave[Chave];
  if (!Lida) {
    EncerraTransacaoServidor(FDados);
    FDados.Abre();
    Lida = std::make_unique<TKvClientDataSet>();
    if (!FDados.CopiaPara(*Lida, true)) Lida.reset();
    return;
  }
  FDados.DisableControls();
  try {
    Lida->CopiaPara(FDados, true);
  } catch (...) {
    FDados.EnableControls();
    throw;
  }
  FDados.EnableControls();
}

// The lookup with no records, so that the dataset has its columns.
void TKvCustomDbLookupComboBox1::AbreSemRegistros() {
  FDados.Close();
  FDados.CommandText = CodificaPedidoLookup({.Nome = FLookup});
  FDados.Abre();
}

// Several records answered the typed text: the one whose code (or, in turn,
// access column) equals it is kept.
void TKvCustomDbLookupComboBox1::RestringePorAcesso() {
  const std::string Texto = Utf8::Apara(LeText());
  const bool Digitos = SoDigitos(Texto);
  FTextoRestricao = Texto;
  std::vector<std::string> Colunas{FKeyFieldDisplay};
  for (const std::string& Acesso : Entradas(ListFieldAcesso)) Colunas.push_back(SemTabela(Acesso));
  for (size_t I = 0; I < Colunas.size(); ++I) {
    const TField* Campo = FDados.FindField(Colunas[I]);
    const bool Numerico = Campo && TipoNumerico(Campo->DataType());
    if (I > 0 && Numerico != Digitos) {
      FRestricao.reset();
      FDados.SetFiltered(false);
      return;
    }
    FRestricao = TRestricao{Colunas[I], Numerico && Digitos};
    FDados.SetFiltered(false);
    FDados.SetFiltered(true);
    if (!FDados.IsEmpty()) return;
  }
}

void TKvCustomDbLookupComboBox1::LeMinimoSelect() {
  TKvClientDataSet Minimo;
  Minimo.RemoteServer = FDados.RemoteServer;
  Minimo.ProviderName = ProvedorLookups;
  Minimo.CommandText = CodificaPedidoLookup({.Nome = "MinimoSelect", .Modo = TModoLookup::Todos});
  Minimo.Params.CreateParam(TFieldType::ftString, "NomeCadastro").Value =
      TValor::Texto(Utf8::Maiusculas(TabelaMinimoSelect));
  Minimo.Reabre();
  if (!Minimo.IsEmpty()) AtribuiMinimoParaSelect(Minimo.FieldByName("MinimoSelect").AsInteger());
}

bool TKvCustomDbLookupComboBox1::BuscaRegistro(TTipoBusca Tipo) {
  if (!FCDSExplicito) {
    if (!FSelectFeito && !TabelaMinimoSelect.empty() && FDados.RemoteServer) LeMinimoSelect();
    AtivaSelect(Tipo);
    return true;
  }
  if (!FCDSExplicito->Active() && !FCDSExplicito->DataSetField() && FCDSExplicito->RemoteServer)
    FCDSExplicito->Abre();
  if (!Liberado() || !FCDSExplicito->Active()) return false;
  return CopiaCDSExplicito(Tipo != tbTodos) && PosicionaCDSExplicito(Tipo);
}

// ---- CDSExplicito ----

bool TKvCustomDbLookupComboBox1::CopiaCDSExplicito(bool AcrescentaVazio) {
  if (FCopiando) return false;
  const bool Pula = FPulaPrimeiraCopia && FDataLink.DataSource();
  FPulaPrimeiraCopia = false;
  if (Pula) return false;
  TMarcaExecucao Copiando(FCopiando);
  FDados.DisableControls();
  bool Copiou = false;
  try {
    FDados.Close();
    FDados.SetFiltered(false);
    FRestricao.reset();
    if (!Filtro.empty()) {
      FCDSExplicito->SetFilter(Filtro);
      FCDSExplicito->SetFiltered(true);
    }
    Copiou = FCDSExplicito->CopiaPara(FDados, true);
    FCDSExplicito->SetFiltered(false);
    FCDSExplicito->SetFilter({});
    if (Copiou && AcrescentaVazio) {
      for (int I = 0; I < FDados.FieldCount(); ++I) FDados.Fields(I).Required = false;
      FDados.Append();
      FDados.Post();
    }
  } catch (...) {
    FCDSExplicito->SetFiltered(false);
    FCDSExplicito->SetFilter({});
    FDados.EnableControls();
    throw;
  }
  FDados.EnableControls();
  return Copiou;
}

bool TKvCustomDbLookupComboBox1::Localiza(const std::string& Campo, const TValor& Valor) {
  if (!FDados.FindField(Campo)) return false;
  try {
    return FDados.Locate(Campo, {Valor}, 0);
  } catch (const EConvertError&) {
    return false;  // a text that the column's type cannot hold matches no record
  }
}

bool TKvCustomDbLookupComboBox1::LocalizaChave() {
  if (FModoChave) return Localiza(FKeyField, FValorChave);
  if (DataField().empty()) return false;
  if (const TField* Vinculado = CampoVinculado()) return Localiza(FKeyField, Vinculado->Value());
  return Localiza("PK", TValor());
}

bool TKvCustomDbLookupComboBox1::PosicionaCDSExplicito(TTipoBusca Tipo) {
  if (!FDados.Active()) return false;
  if (AbreTabelaEofBof != atNone && !FSelectFeito) {
    if (AbreTabelaEofBof == atBof) {
      FDados.First();
    } else {
      FDados.Last();
      FDados.Prior();
    }
  } else {
    const bool Local = ProvedorLocal();
    if (Local) FDados.SetFiltered(false);
    switch (Tipo) {
      case tbVazia:
        FDados.Last();
        FDados.Next();
        break;
      case tbTodos:
      case tbFiltro:
        if (Local) FDados.SetFiltered(true);
        else FDados.First();
        break;
      case tbChave: LocalizaChave(); break;
      case tbTexto: Localiza(FKeyFieldDisplay, TValor::Texto(Utf8::Apara(LeText()))); break;
      case tbNenhuma: break;
    }
  }
  FSelectFeito = true;
  return true;
}
