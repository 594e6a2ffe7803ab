#pragma once
// The checks of one request (rights, companies, the supervisor's flag) read
// in one read-only transaction of the session's connection: while a
// TLeituraConferencias lives, the connection's statements without a
// transaction of their own run in it, unless the connection's default
// transaction is already active (a client's, which they go on seeing). It
// begins at the first such statement and ends when the request's
// TFimConferencias goes.
class TKvDataBase;
class TKvTransaction;

// Configures Leitura as a read-only, read-committed transaction of Banco
// that no dataset's closing ends: the checks', or the one the generic
// providers' reads share, kept open (such a transaction holds back no
// record version's collection).
void PreparaTransacaoLeitura(TKvDataBase& Banco, TKvTransaction& Leitura);

class TLeituraConferencias {
public:
  TLeituraConferencias(TKvDataBase& Banco, TKvTransaction& Leitura);
  ~TLeituraConferencias();
  TLeituraConferencias(const TLeituraConferencias&) = delete;
  TLeituraConferencias& operator=(const TLeituraConferencias&) = delete;

private:
  TKvDataBase& FBanco;
  TKvTransaction* FAnterior;
};

// Ends the checks' transaction of a request, however the request ended.
class TFimConferencias {
public:
  explicit TFimConferencias(TKvTransaction& Leitura) : FLeitura(Leitura) {}
  ~TFimConferencias();
  TFimConferencias(const TFimConferencias&) = delete;
  TFimConferencias& operator=(const TFimConferencias&) = delete;

private:
  TKvTransaction& FLeitura;
};
